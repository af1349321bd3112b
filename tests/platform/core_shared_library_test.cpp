// The libraries the game opens when a feature first needs them: each loads by its soname with
// every function it is asked for, a missing library or function is one line naming it, and a
// process without them draws placeholder art, fails its requests, refuses images, writes no
// screenshot and plays silently instead of crashing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LibraryOpener.h"
#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/HttpClient.h"
#include "platform/device/AudioClip.h"
#include "platform/device/AudioDevice.h"
#include "platform/device/HttpLibrary.h"
#include "platform/device/MixerLibrary.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ImageBytes.h"
#include "platform/render/ImageLibrary.h"
#include "platform/ui/VectorLibrary.h"
#include "platform/ui/VectorPictures.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

struct Loaded {
    bool usable;
    std::string failure;
};

struct LoaderCase {
    std::string name;
    std::function<Loaded()> load;
    bool usable;
    std::string failure;  // the whole line, or its start when it ends in the loader's reason
};

TEST(SharedLibraries, EachLoadsItsFunctionsOrNamesWhatIsMissing) {
    auto vector = [](std::string soname) {
        return [soname] {
            const VectorLibrary lib(soname);
            return Loaded{lib.Usable(), lib.Failure()};
        };
    };
    auto http = [](std::string soname) {
        return [soname] {
            const HttpLibrary lib(soname);
            return Loaded{lib.Usable(), lib.Failure()};
        };
    };
    auto image = [](std::string soname) {
        return [soname] {
            const ImageLibrary lib(soname);
            return Loaded{lib.Usable(), lib.Failure()};
        };
    };
#ifdef QM_HAVE_SDL_MIXER
    auto mixer = [](std::string soname) {
        return [soname] {
            const MixerLibrary lib(soname);
            return Loaded{lib.Usable(), lib.Failure()};
        };
    };
#endif
    const LoaderCase cases[] = {
        {"vector library", vector(VectorLibrary::kSoname), true, ""},
        {"HTTP library", http(HttpLibrary::kSoname), true, ""},
        {"vector library missing", vector("libqm-absent.so.1"), false, "LIBRARY NOT LOADED: libqm-absent.so.1: "},
        {"HTTP library missing", http("libqm-absent.so.1"), false, "LIBRARY NOT LOADED: libqm-absent.so.1: "},
        // A library that opens but is another one: the first function missing is named.
        {"vector functions missing", vector(HttpLibrary::kSoname), false,
         "LIBRARY FUNCTION NOT FOUND: libcurl.so.4: rsvg_handle_new_from_data"},
        {"HTTP functions missing", http(VectorLibrary::kSoname), false,
         "LIBRARY FUNCTION NOT FOUND: librsvg-2.so.2: curl_global_init"},
        {"image library", image(ImageLibrary::kSoname), true, ""},
        {"image library missing", image("libqm-absent.so.1"), false, "LIBRARY NOT LOADED: libqm-absent.so.1: "},
        {"image functions missing", image(HttpLibrary::kSoname), false,
         "LIBRARY FUNCTION NOT FOUND: libcurl.so.4: IMG_Load"},
#ifdef QM_HAVE_SDL_MIXER
        {"mixer", mixer(MixerLibrary::kSoname), true, ""},
        {"mixer missing", mixer("libqm-absent.so.1"), false, "LIBRARY NOT LOADED: libqm-absent.so.1: "},
        {"mixer functions missing", mixer(HttpLibrary::kSoname), false,
         "LIBRARY FUNCTION NOT FOUND: libcurl.so.4: Mix_OpenAudio"},
#endif
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const Loaded got = c.load();
        EXPECT_EQ(got.usable, c.usable);
        if (c.failure.empty() || c.failure.back() != ' ')
            EXPECT_EQ(got.failure, c.failure);
        else
            EXPECT_EQ(got.failure.rfind(c.failure, 0), 0u) << got.failure;
        EXPECT_TRUE(log.Lines().empty()) << "the loader leaves the telling to its caller's thread";
    }
    // The shared ones are the libraries of their sonames.
    EXPECT_TRUE(VectorLibrary::Get().Usable()) << VectorLibrary::Get().Failure();
    EXPECT_TRUE(HttpLibrary::Get().Usable()) << HttpLibrary::Get().Failure();
    EXPECT_TRUE(ImageLibrary::Get().Usable()) << ImageLibrary::Get().Failure();
#ifdef QM_HAVE_SDL_MIXER
    EXPECT_TRUE(MixerLibrary::Get().Usable()) << MixerLibrary::Get().Failure();
#endif
}

// Opened in the background while other threads ask for it (the game's start-up opens them
// beside its work, the picture threads ask on their own): one library for all, usable.
TEST(SharedLibraries, OpenedInTheBackgroundWhileOtherThreadsAskForIt) {
    OpenInBackground<VectorLibrary, HttpLibrary>();
    const VectorLibrary* vectors[4] = {};
    const HttpLibrary* https[4] = {};
    std::vector<std::thread> askers;
    for (int i = 0; i < 4; ++i)
        askers.emplace_back([&vectors, &https, i] {
            vectors[i] = &VectorLibrary::Get();
            https[i] = &HttpLibrary::Get();
        });
    for (std::thread& t : askers) t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vectors[i], &VectorLibrary::Get());
        EXPECT_EQ(https[i], &HttpLibrary::Get());
    }
    EXPECT_TRUE(VectorLibrary::Get().Usable());
    EXPECT_TRUE(HttpLibrary::Get().Usable());
}

// A library asked to be opened in the background is not to be had without waiting until its
// opening is done; one nobody asked for is opened by the first who asks, as Get opens it.
struct HeldLibrary : LibraryFunctions<HeldLibrary> {
    static constexpr const char* kSoname = "libz.so.1";
    explicit HeldLibrary(const std::string& soname) : LibraryFunctions(soname) {}
};
struct UnaskedLibrary : LibraryFunctions<UnaskedLibrary> {
    static constexpr const char* kSoname = "libz.so.1";
    explicit UnaskedLibrary(const std::string& soname) : LibraryFunctions(soname) {}
};

TEST(SharedLibraries, IfOpenDoesNotWaitForAnOpeningUnderWay) {
    LibraryOpener::SetHeld(true);
    OpenInBackground<HeldLibrary>();
    EXPECT_EQ(HeldLibrary::IfOpen(), nullptr);
    LibraryOpener::SetHeld(false);
    const HeldLibrary& opened = HeldLibrary::Get();  // waits for the opener
    EXPECT_TRUE(opened.Usable()) << opened.Failure();
    EXPECT_EQ(HeldLibrary::IfOpen(), &opened);

    const UnaskedLibrary* unasked = UnaskedLibrary::IfOpen();
    ASSERT_NE(unasked, nullptr);
    EXPECT_EQ(unasked, &UnaskedLibrary::Get());
}

// A library's needs are opened before it, one at a time, each after what it needs itself.
TEST(SharedLibraries, NeedsComeBeforeTheLibrariesThatNeedThem) {
    for (const char* soname : {HttpLibrary::kSoname, VectorLibrary::kSoname}) {
        SCOPED_TRACE(soname);
        const std::vector<std::string> order = SharedLibrary::OpeningOrder(soname);
        ASSERT_GT(order.size(), 3u) << "its needs are read from its file";
        EXPECT_EQ(order.back(), soname);
        const auto at = [&](const std::string& name) {
            return std::find(order.begin(), order.end(), name) - order.begin();
        };
        for (std::size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(order[i]);
            EXPECT_EQ(at(order[i]), static_cast<std::ptrdiff_t>(i)) << "listed once";
            for (const std::string& need : SharedLibrary::OpeningOrder(order[i]))
                EXPECT_LE(at(need), static_cast<std::ptrdiff_t>(i)) << need << " comes first";
        }
        EXPECT_LT(at("libc.so.6"), static_cast<std::ptrdiff_t>(order.size()) - 1);
    }
    // One that is nowhere to be found is only itself: the loader says why when it is opened.
    EXPECT_EQ(SharedLibrary::OpeningOrder("libqm-absent.so.1"), std::vector<std::string>{"libqm-absent.so.1"});
}

// Set in the process that the test below starts, whose library path puts empty files in the
// place of the libraries opened on demand.
constexpr const char* kWithoutLibraries = "QM_TEST_WITHOUT_LIBRARIES";

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const LogCapture::Line& l : log.Lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
}

class WithoutLibraries : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("qm_without_libraries_" + std::to_string(::getpid()));
        fs::create_directories(root);
        for (const char* name : {"Round.svg", "Square.svg"})
            std::ofstream(root / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                          R"(<rect width="8" height="8" fill="#3050a0"/></svg>)";
        Engine::ResetAll();
        HttpClient::Reset();
        VectorPictures::Reset();
        AudioDevice::Reset();
        DeviceServices::InstallFrameHooks();
    }
    void TearDown() override {
        AudioDevice::Reset();
        HttpClient::Reset();
        VectorPictures::Reset();
        Engine::ResetAll();
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(WithoutLibraries, PicturesDrawAsPlaceholdersRequestsFailAndSoundsGoSilent) {
    if (!std::getenv(kWithoutLibraries)) {
        // Here the libraries load: the same pictures draw. The run without them is a process
        // of its own, since a process opens each library once.
        ASSERT_NE(VectorPictures::Get((root / "Round.svg").string(), 8, 8), nullptr);
        const fs::path fakes = root / "libraries";
        fs::create_directories(fakes);
        for (const char* soname :
             {VectorLibrary::kSoname, HttpLibrary::kSoname, ImageLibrary::kSoname, "libSDL2_mixer-2.0.so.0"})
            std::ofstream(fakes / soname);
        const fs::path out = root / "run.txt";
        const std::string cmd = std::string(kWithoutLibraries) + "=1 LD_LIBRARY_PATH=\"" + fakes.string() + "\" \"" +
                                fs::read_symlink("/proc/self/exe").string() +
                                "\" --gtest_filter=WithoutLibraries.* > \"" + out.string() + "\" 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadAll(out);
        return;
    }
    LogCapture log;
    for (const char* name : {"Round.svg", "Square.svg"}) {
        SCOPED_TRACE(name);
        const std::string path = (root / name).string();
        EXPECT_EQ(VectorPictures::Get(path, 8, 8), nullptr) << "the sprite draws as placeholder art";
        EXPECT_EQ(VectorPictures::Request(path, 16, 16), nullptr) << "known not to read from then on";
        EXPECT_EQ(Count(log, "PICTURE NOT READ: " + path + ": the vector picture library is not loaded"), 1);
    }
    EXPECT_EQ(Count(log, "LIBRARY NOT LOADED: librsvg-2.so.2: "), 1);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        HttpRequest request;
        request.url = "http://127.0.0.1:9/";
        bool called = false;
        HttpResult got;
        HttpClient::Send(request, [&](const HttpResult& r) {
            called = true;
            got = r;
        });
        Engine::Frame(1.0 / 60);
        ASSERT_TRUE(called);
        EXPECT_TRUE(got.isError);
        EXPECT_EQ(got.error, "HTTP client unavailable");
    }
    EXPECT_EQ(Count(log, "LIBRARY NOT LOADED: libcurl.so.4: "), 1);
    EXPECT_EQ(Count(log, "HTTP REQUEST REFUSED: HTTP client unavailable"), 2);

    // A downloaded image is refused and a screenshot is not written, each saying why.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0');
    EXPECT_EQ(ImageBytes::Decode(png, "banner.png"), nullptr);
    EXPECT_EQ(Count(log, "IMAGE REFUSED (banner.png): LIBRARY NOT LOADED: libSDL2_image-2.0.so.0: "), 1);
    {
        HeadlessRenderer renderer(16, 16);
        const std::string shot = (root / "shot.png").string();
        EXPECT_FALSE(renderer.SavePng(shot));
        EXPECT_FALSE(fs::exists(shot));
        EXPECT_EQ(Count(log, "SCREENSHOT NOT WRITTEN: " + shot + ": LIBRARY NOT LOADED: libSDL2_image-2.0.so.0: "), 1);
    }

    // The sound output stays shut, as on a machine without a sound device: the sounds are
    // still recorded.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(AudioDevice::OpenMixer());
    EXPECT_FALSE(AudioDevice::MixerOpen());
#ifdef QM_HAVE_SDL_MIXER
    EXPECT_EQ(Count(log, "AUDIO OUTPUT UNAVAILABLE, SILENT: LIBRARY NOT LOADED: libSDL2_mixer-2.0.so.0: "), 1);
#endif
    const int voice = AudioDevice::Start(*AudioClip::Silent("Chime", 0.5), 1, 1, false);
    AudioDevice::Stop(voice);
    EXPECT_EQ(AudioDevice::CountStarts("Chime"), 1);
    EXPECT_EQ(AudioDevice::Events().size(), 2u);
}

}  // namespace
}  // namespace qm::test
