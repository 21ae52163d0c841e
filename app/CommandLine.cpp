/*
 * Turns argv into an Options value in one left-to-right pass, or stops at the first bad argument
 * with a message in `error`. ParseNumber() checks the syntax of numbers, and the option's own
 * branch checks the range. Options left out keep their defaults or an empty optional, which lets
 * the caller tell "not given" from a given value. A repeated option overwrites its earlier value,
 * except --debug-action, which collects them in order.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace quarrix_app {
namespace {

// The whole text has to be a number: "12" passes, while "12x" and "" fail. The integer branch also
// refuses a leading "+" or space, a value too large for T, and "-1" for an unsigned T.
template <class T> bool ParseNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        // strtod needs a terminating null, which a string_view does not promise.
        const std::string copy(text);
        const double v = std::strtod(copy.c_str(), &end);
        if (end == copy.c_str() || *end != '\0')
            return false;
        out = static_cast<T>(v);
        return true;
    } else {
        const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
        return result.ec == std::errc() && result.ptr == text.data() + text.size();
    }
}

} // namespace

std::string UsageText() {
    // The 540x960 given here repeats the defaults of Options::width and Options::height; change
    // them together.
    return "usage: quarrix [options]\n"
           "  --headless            run without a window\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of unscaled time\n"
           "  --dt S                fixed frame time when headless (default 1/90)\n"
           "  --input FILE          play a scripted input file (docs/input-script.md)\n"
           "  --screenshot FILE     write the last frame as PNG\n"
           "  --data-dir DIR        folder of the saves and the persistent data\n"
           "  --content DIR         content folder (default: the repository's content/)\n"
           "  --scene ID            scene to load (default: scenes/Base, else scenes/Placeholder)\n"
           "  --seed N              seed of the random source\n"
           "  --log FILE            write every log line to FILE\n"
           "  --dump-prefs FILE     write every preference as one JSON object at exit\n"
           "  --debug-action NAME   run a debug option after the first frame (repeatable)\n"
           "  --size WxH            window or off-screen size in pixels (default 540x960)\n"
           "  --help                this text\n"
           "\n"
           "       quarrix grid CREATOR.json OUT.json [--content DIR]\n"
           "  builds the board of a grid-creator template and writes it as a template file\n";
}

std::optional<Options> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like and moves i past it: "--log --headless"
        // makes "--headless" the file name. The view points into argv, so it stays valid after the
        // lambda returns.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            int n = 0;
            if (!value(v))
                return std::nullopt;
            // 0 is accepted, so `frames` holding 0 differs from `frames` being empty.
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames takes a whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--seconds" || arg == "--dt") {
            double s = 0;
            if (!value(v))
                return std::nullopt;
            // The frame time is kept as a float: its range is the float's, so 1e-46 (0 as a float) or 1e39
            // (infinite) are refused rather than running for ever.
            const bool parsed = ParseNumber(v, s);
            // strtod also reads "inf" and "nan"; the bounds refuse both, as ordered comparisons
            // with NaN are false. For --dt the test is made on the double, before the cast to
            // float, and the lower bound also turns away subnormals such as 1e-40.
            const bool inRange = arg == "--dt" ? s >= static_cast<double>(std::numeric_limits<float>::min()) &&
                                                     s <= static_cast<double>(std::numeric_limits<float>::max())
                                               : s > 0 && std::isfinite(s);
            if (!parsed || !inRange) {
                error = arg == "--dt"
                            ? "--dt takes a positive number of seconds from 1.2e-38 to 3.4e+38 (a float), "
                              "not '" +
                                  std::string(v) + "'"
                            : "--seconds takes a positive finite number of seconds, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            if (arg == "--dt")
                o.dt = static_cast<float>(s);
            else
                o.seconds = s;
        } else if (arg == "--seed") {
            unsigned n = 0;
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, n)) {
                error = "--seed takes a whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (arg == "--size") {
            if (!value(v))
                return std::nullopt;
            // The text splits at the first "x", so "540x960x2" fails because "960x2" is not a
            // number. Width and height must both lie between 16 and 8192.
            const auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size takes WIDTHxHEIGHT in pixels, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (arg == "--input" || arg == "--screenshot" || arg == "--data-dir" || arg == "--content" ||
                   arg == "--log" || arg == "--dump-prefs" || arg == "--debug-action" || arg == "--scene") {
            if (!value(v))
                return std::nullopt;
            // The string fields of Options start out empty, so an empty value could not be told
            // from an option that was not given.
            if (v.empty()) {
                error = std::string(arg) + " needs a non-empty value";
                return std::nullopt;
            }
            std::string s(v);
            if (arg == "--input")
                o.inputFile = s;
            else if (arg == "--screenshot")
                o.screenshot = s;
            else if (arg == "--data-dir")
                o.dataDir = s;
            else if (arg == "--content")
                o.contentDir = s;
            else if (arg == "--log")
                o.logFile = s;
            else if (arg == "--dump-prefs")
                o.dumpPrefs = s;
            else if (arg == "--scene")
                o.scene = s;
            else
                o.debugActions.push_back(s);
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop so that the order of the two options does not matter. The test is for
    // presence, so "--frames 0" with "--seconds 5" is refused too.
    if (o.frames && o.seconds) {
        error = "--frames and --seconds cannot be combined";
        return std::nullopt;
    }
    return o;
}

} // namespace quarrix_app
