// Objects nested deeper than the loader allows are a content error, not a stack overflow or minutes of waking.
#include "ContentFixture.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace ContentTest {
namespace {

using engine::AssetDatabase;
using engine::ContentError;
using engine::content::ContentLoader;

// A chain of `levels` objects named L1, L2, ... each the only child of the one before.
std::string Chain(int levels) {
    // Built with two flat loops, so a 20000-level chain costs the test no recursion. The first
    // loop leaves every object open and the second closes them from the inside out. Chain(2) gives
    // {"name": "L1", "children": [{"name": "L2"}]}.
    std::string text;
    for (int i = 1; i <= levels; ++i) {
        text += "{\"name\": \"L" + std::to_string(i) + "\"";
        if (i < levels)
            text += ", \"children\": [";
    }
    // Each closing step but the last ends an object and the children array around it. The last
    // ends L1, which sits in no array of this chain.
    for (int i = 1; i <= levels; ++i)
        text += i < levels ? "}]" : "}";
    return text;
}

// Builds the JSON pointer of the object at a level, where root itself is level 1. Level 3 under
// "/template" is "/template/children/0/children/0".
std::string ChildPointer(const std::string& root, int level) {
    std::string pointer = root;
    for (int i = 2; i <= level; ++i)
        pointer += "/children/0";
    return pointer;
}

class DeepContent : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's files.
        m_Dir = std::filesystem::temp_directory_path() / ("quarrix-deep-" + std::to_string(::getpid()));
        // The ids written below start with "deep/", and an ofstream does not create missing
        // directories.
        std::filesystem::create_directories(m_Dir / "deep");
        AssetDatabase::SetRoot(m_Dir.string());
    }
    void TearDown() override {
        ContentFixture::TearDown();
        std::filesystem::remove_all(m_Dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it. Writing an id again replaces its file.
    void Write(const std::string& id, const std::string& text) { std::ofstream(m_Dir / (id + ".json")) << text; }
    void WriteScene(const std::string& id, int levels) {
        Write(id, "{\"scene\": {\"objects\": [" + Chain(levels) + "]}}");
    }
    void WriteTemplate(const std::string& id, int levels) { Write(id, "{\"template\": " + Chain(levels) + "}"); }

    std::filesystem::path m_Dir;
};

TEST_F(DeepContent, SceneAtTheBoundLoads) {
    constexpr int levels = ContentLoader::kMaxObjectDepth;
    WriteScene("deep/Chain", levels);
    AssetDatabase::LoadScene("deep/Chain");
    std::string path = "L1";
    for (int i = 2; i <= levels; ++i)
        path += "/L" + std::to_string(i);
    // The full path resolves only if every level hangs below the one before; the count that
    // follows rules out extra objects.
    EXPECT_NE(engine::World::Get().FindByPath(path, true), nullptr);
    EXPECT_EQ(engine::World::Get().Objects(false).size(), static_cast<std::size_t>(levels));
}

TEST_F(DeepContent, DeeperFilesAreRefusedWithOneLine) {
    constexpr int bound = ContentLoader::kMaxObjectDepth;
    struct Case {
        bool scene;
        int levels;
    };
    // Just past the bound, and deep enough to have overflowed the stack when children were built recursively.
    for (const Case& c : {Case{true, bound + 1}, Case{false, bound + 1}, Case{true, 20000}, Case{false, 20000}}) {
        SCOPED_TRACE((c.scene ? "scene " : "template ") + std::to_string(c.levels));
        // Cases of the same kind share an id, so the 20000-level text overwrites the shorter one.
        const std::string id = c.scene ? "deep/Scene" : "deep/Template";
        if (c.scene)
            WriteScene(id, c.levels);
        else
            WriteTemplate(id, c.levels);
        try {
            if (c.scene)
                AssetDatabase::LoadScene(id);
            else
                AssetDatabase::LoadObject(id);
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), id + ".json");
            // The pointer names the first object past the bound, however much deeper the file
            // goes, so both depths expect the same one.
            EXPECT_EQ(e.pointer(), ChildPointer(c.scene ? "/scene/objects/0" : "/template", bound + 1));
            EXPECT_EQ(e.problem(), "objects nest more than " + std::to_string(bound) + " levels deep");
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
        // A refused load must leave nothing behind, not even inactive objects, which also gives
        // the next case an empty world.
        EXPECT_THAT(engine::World::Get().Objects(true), ::testing::IsEmpty());
    }
}

// The bound is per file: a template at the bound instanced below a root makes a deeper hierarchy, which loads.
TEST_F(DeepContent, BoundCountsTheLevelsOfOneFile) {
    constexpr int levels = ContentLoader::kMaxObjectDepth;
    WriteTemplate("deep/Tall", levels);
    Write("deep/Holder",
          "{\"scene\": {\"objects\": [{\"name\": \"Top\", \"children\": [{\"instance\": \"deep/Tall\"}]}]}}");
    AssetDatabase::LoadScene("deep/Holder");
    // The template's levels plus Top. Counted across both files, the hierarchy is one level past
    // the bound.
    EXPECT_EQ(engine::World::Get().Objects(false).size(), static_cast<std::size_t>(levels + 1));
}

} // namespace
} // namespace ContentTest
