#pragma once
// Web addresses of the front end and the back end of the app's web tools. Nothing in this app contacts them.
namespace Corvel {

class Constants {
public:
    Constants() = delete;
    static constexpr const char* FRONTEND_ENDPOINT = "https://tools.corvel.invalid/";
    static constexpr const char* BACKEND_ENDPOINT = "https://api.corvel.invalid/";
};

} // namespace Corvel
