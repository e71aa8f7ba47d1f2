// Proves the web toolchain: the C++20 that the game's code uses, exceptions thrown inside a library and caught here,
// a thread, and one real call into each library built for the web. Under Node it prints one line per check and a
// count; in a browser page it also draws through WebGL 2 and reads the pixel back.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <btBulletDynamicsCommon.h>
#include <emscripten.h>
#include <fmt/format.h>
#include <ft2build.h>
#include <CLI/CLI.hpp>
#include FT_FREETYPE_H
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/Recast.h>
#include <sqlite3.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <tiny_gltf.h>
#include <vorbis/vorbisfile.h>
#include <yaml-cpp/yaml.h>

#include <zlib.h>

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <coroutine>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <ranges>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace {

// Check adds to one of these two for each body it runs, and main turns failed into the exit code.
// Plain ints are enough because Check is only called from the main thread.
int passed = 0;
int failed = 0;

// A body passes only by returning true. A std::exception thrown out of it becomes a failure with
// its message on the line, and the checks after it still run.
void Check(const char* name, const std::function<bool()>& body) {
    bool ok = false;
    std::string why;
    try {
        ok = body();
    } catch (const std::exception& error) {
        why = fmt::format(" (threw: {})", error.what());
    }
    std::printf("%s %s%s\n", ok ? "ok  " : "FAIL", name, why.c_str());
    // The conditional picks one of the two counters as an lvalue, so the increment changes the
    // counter itself and not a copy.
    ++(ok ? passed : failed);
}

// A coroutine that yields the numbers below its limit.
struct Counter {
    // The language looks this type up by its exact name. The promise lives inside the coroutine's
    // frame, so value can only be read while the handle has not been destroyed.
    struct promise_type {
        int value = 0;
        Counter get_return_object() { return Counter{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body does not start until the first Next, so each Next, the first included, runs up
        // to one co_yield.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the finished frame alive, so that Next can ask done() and
        // the destructor can free it. Without this the frame would free itself and both would
        // touch dead memory.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int next) {
            value = next;
            return {};
        }
        void return_void() {}
        // Rethrowing sends an error in the coroutine's body out through resume(), and so out of
        // Next to its caller.
        void unhandled_exception() { throw; }
    };
    explicit Counter(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    // The source is left with an empty handle, which its destructor skips, so a frame is destroyed
    // exactly once.
    Counter(Counter&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Counter() {
        if (handle) handle.destroy();
    }
    // True means that a new number is ready in Value. After it has returned false it must not be
    // called again, since resuming a finished coroutine is undefined. For a limit of 5 it gives
    // true five times, with 0 to 4, and then false.
    bool Next() {
        handle.resume();
        return !handle.done();
    }
    int Value() const { return handle.promise().value; }
    std::coroutine_handle<promise_type> handle;
};

// The limit is copied into the coroutine's frame, so it outlives this call. A limit of zero or
// less yields nothing, and the first Next returns false.
Counter CountTo(int limit) {
    for (int i = 0; i < limit; ++i) co_yield i;
}

void CheckLanguage() {
    Check("coroutines", [] {
        Counter counter = CountTo(5);
        int sum = 0;
        while (counter.Next()) sum += counter.Value();
        return sum == 10;
    });
    Check("ranges", [] {
        std::vector<std::pair<int, char>> items{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}};
        // Sorted by number alone, the items become b, d, a, c. The two with 3 must keep their
        // order, which is why 'a' is expected at index 2 and 'c' at index 3.
        std::ranges::stable_sort(items, {}, &std::pair<int, char>::first);
        std::mt19937 random(7);
        std::vector<int> shuffled{1, 2, 3, 4, 5};
        // The check does not depend on which order the shuffle gives: the smallest is 1 and the
        // largest 5 in any permutation.
        std::ranges::shuffle(shuffled, random);
        const auto [low, high] = std::ranges::minmax(shuffled);
        // Nothing is computed here; distance walks the view later and finds 0, 2, 4, 6 and 8.
        auto evens = std::views::iota(0, 10) | std::views::filter([](int i) { return i % 2 == 0; });
        const std::span<const std::pair<int, char>> view(items);
        return view[2].second == 'a' && view[3].second == 'c' && low == 1 && high == 5 &&
               std::ranges::distance(evens) == 5;
    });
    Check("jthread with a stop token", [] {
        // Declared outside the inner block so that it outlives the worker, which holds it by
        // reference.
        std::atomic<int> rounds = 0;
        {
            // Leaving the block destroys the jthread, which requests a stop and then joins. The
            // loop ends only because of that request, so a worker that ignored the token would
            // hang the join.
            std::jthread worker([&](std::stop_token stop) {
                while (!stop.stop_requested()) {
                    ++rounds;
                    std::this_thread::yield();
                }
            });
            while (rounds.load() < 3) std::this_thread::yield();
        }
        return rounds.load() >= 3;
    });
    Check("exceptions out of yaml-cpp", [] {
        try {
            // The bracket is never closed, so the parser has to throw. Catching the library's own
            // exception type here shows that type matching works across the library's boundary
            // too; a normal return falls through to false.
            YAML::Load("key: [unclosed");
        } catch (const YAML::ParserException&) {
            return true;
        }
        return false;
    });
}

/// A picture of four bytes a pixel as the bytes of a PNG file, through stb.
std::vector<unsigned char> WritePng(int width, int height, const std::vector<unsigned char>& rgba) {
    std::vector<unsigned char> png;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the vector
    // through the void pointer. It appends, so the result is right however many pieces stb hands
    // over. The last argument is the bytes in a row, 8 for a picture two pixels wide.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            auto* bytes = static_cast<unsigned char*>(data);
            auto* into = static_cast<std::vector<unsigned char>*>(out);
            into->insert(into->end(), bytes, bytes + size);
        },
        &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

void CheckLibraries(int argc, char** argv) {
    Check("fmt", [] { return fmt::format("{:>5}|{:.2f}", "ab", 1.25) == "   ab|1.25"; });
    Check("glm", [] {
        // A quarter turn about +Y carries +X to -Z. The comparison allows a small distance because
        // the float sine and cosine are not exact.
        const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        const glm::vec3 turned = turn * glm::vec3(1, 0, 0);
        return glm::length(turned - glm::vec3(0, 0, -1)) < 1e-5f;
    });
    Check("nlohmann json", [] { return nlohmann::json::parse(R"({"a": [1, 2, 3]})")["a"][2] == 3; });
    Check("CLI11", [&] {
        CLI::App app;
        std::string size = "none";
        app.add_option("--size", size);
        std::vector<std::string> args{"--size", "844x390"};
        // CLI11 takes a vector of arguments in reverse order and reads it from the back, so
        // "--size" has to end up last.
        std::ranges::reverse(args);
        app.parse(args);
        return size == "844x390" && argc >= 1 && argv[0] != nullptr;
    });
    Check("yaml-cpp", [] { return YAML::Load("speed: 2.5")["speed"].as<double>() == 2.5; });
    Check("SQLite", [] {
        sqlite3* db = nullptr;
        if (sqlite3_open(":memory:", &db) != SQLITE_OK) return false;
        // No sum of the rows is -1, so a query that fails or gives no row leaves a value that
        // fails the check. The rows 1 and 2 add up to 3.
        int count = -1;
        sqlite3_exec(db, "create table t(x); insert into t values (1), (2);", nullptr, nullptr, nullptr);
        sqlite3_exec(
            db, "select sum(x) from t;",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::atoi(values[0]);
                // Zero lets sqlite3_exec go on; any other value would abort the query.
                return 0;
            },
            &count, nullptr);
        sqlite3_close(db);
        return count == 3;
    });
    Check("stb write and read a PNG", [] {
        const std::vector<unsigned char> rgba{255, 0, 0, 255, 0, 255, 0, 128};
        const std::vector<unsigned char> png = WritePng(2, 1, rgba);
        int w = 0, h = 0, channels = 0;
        // The pixels belong to stb and go back through its own free function. A failed decode
        // gives null, which stops the return expression before the bytes are compared.
        std::unique_ptr<unsigned char, void (*)(void*)> back(
            stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4), &stbi_image_free);
        return back && w == 2 && h == 1 && std::equal(rgba.begin(), rgba.end(), back.get());
    });
    Check("SDL_image decodes a PNG", [] {
        const std::vector<unsigned char> rgba{10, 20, 30, 255};
        const std::vector<unsigned char> png = WritePng(1, 1, rgba);
        // The final 1 makes SDL_image close the stream itself. The stream reads straight from png
        // without copying it, so the vector has to live until the load is done.
        SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        if (!surface) return false;
        // The decoder chooses its own pixel format. RGBA32 means red, green, blue, alpha in memory
        // order on any byte order, which makes the indexing below valid.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) return false;
        const auto* pixel = static_cast<const unsigned char*>(converted->pixels);
        const bool same = pixel[0] == 10 && pixel[1] == 20 && pixel[2] == 30;
        SDL_FreeSurface(converted);
        return same;
    });
    Check("SDL_image decodes an SVG", [] {
        const std::string svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#00f"/></svg>)";
        SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1);
        // A failed load gives null, which the first test catches, and SDL_FreeSurface accepts
        // null.
        const bool ok = surface && surface->w == 4 && surface->h == 4;
        SDL_FreeSurface(surface);
        return ok;
    });
    Check("zlib", [] {
        const std::string text(1000, 'a');
        std::vector<unsigned char> packed(compressBound(text.size()));
        // Goes in as the room available and comes out as the bytes written. That smaller number,
        // not the size of the vector, is what uncompress must be given.
        uLongf packedSize = packed.size();
        if (compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()), text.size()) != Z_OK) {
            return false;
        }
        std::string back(text.size(), '\0');
        uLongf backSize = back.size();
        return uncompress(reinterpret_cast<Bytef*>(back.data()), &backSize, packed.data(), packedSize) == Z_OK &&
               packedSize < 100 && back == text;
    });
    Check("libpng writes and reads a PNG", [] {
        const std::vector<unsigned char> rgba{255, 0, 0, 255, 0, 255, 0, 128};
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        // With no buffer this call only works out the size that is needed; the second call writes
        // into a vector of that size.
        if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return false;
        std::vector<unsigned char> png(size);
        if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) return false;
        png_image read{};
        read.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&read, png.data(), size)) return false;
        // Reading the header fills in the file's own format, so the wanted one is set after it. It
        // must also come before PNG_IMAGE_SIZE, which depends on it: 2 x 1 pixels of 4 bytes make
        // 8.
        read.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> back(PNG_IMAGE_SIZE(read));
        const bool ok = png_image_finish_read(&read, nullptr, back.data(), 0, nullptr) != 0;
        return ok && read.width == 2 && back == rgba;
    });
    Check("libjpeg writes and reads a JPEG", [] {
        std::vector<unsigned char> grey(8 * 8, 200);
        jpeg_error_mgr errors{};
        jpeg_compress_struct out{};
        // The error handler must be in place before the create call, which may already report
        // through it.
        out.err = jpeg_std_error(&errors);
        jpeg_create_compress(&out);
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        // With a null buffer libjpeg allocates one itself. The pointer and size are final only
        // after jpeg_finish_compress, and the caller releases the buffer with free.
        jpeg_mem_dest(&out, &jpeg, &size);
        out.image_width = 8;
        out.image_height = 8;
        out.input_components = 1;
        out.in_color_space = JCS_GRAYSCALE;
        // The defaults are chosen from in_color_space, so that has to be set first.
        jpeg_set_defaults(&out);
        jpeg_start_compress(&out, TRUE);
        // The library advances next_scanline while the row pointer moves on by 8 bytes, one row of
        // grey pixels, so the loop makes eight passes.
        for (JSAMPROW row = grey.data(); out.next_scanline < out.image_height; row += 8)
            jpeg_write_scanlines(&out, &row, 1);
        jpeg_finish_compress(&out);
        jpeg_destroy_compress(&out);
        jpeg_decompress_struct in{};
        in.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&in);
        jpeg_mem_src(&in, jpeg, size);
        jpeg_read_header(&in, TRUE);
        jpeg_start_decompress(&in);
        std::vector<unsigned char> back(8 * 8);
        for (JSAMPROW row = back.data(); in.output_scanline < in.output_height; row += 8)
            jpeg_read_scanlines(&in, &row, 1);
        jpeg_finish_decompress(&in);
        // JPEG is lossy, so a flat grey of 200 may come back slightly off, and two steps either
        // way are accepted.
        const bool ok =
            in.output_width == 8 && std::ranges::all_of(back, [](unsigned char v) { return v >= 198 && v <= 202; });
        jpeg_destroy_decompress(&in);
        // The decompressor reads from this buffer, so it is freed only after that is destroyed.
        std::free(jpeg);
        return ok;
    });
    Check("FreeType", [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return false;
        FT_Face face = nullptr;
        const unsigned char garbage[16] = {};
        const bool refused = FT_New_Memory_Face(library, garbage, sizeof garbage, 0, &face) != 0;
        FT_Done_FreeType(library);
        return refused;
    });
    Check("Bullet drops a box", [] {
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
        btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 10, 0)));
        btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(1.0f, &motion, &box, btVector3(1, 1, 1)));
        world.addRigidBody(&body);
        // Sixty fixed steps of 1/60 make one second. Bullet's default gravity is 10 downwards, so
        // the box falls about 5 from its height of 10, and the check accepts a height between 4
        // and 6.
        for (int i = 0; i < 60; ++i) world.stepSimulation(1.0f / 60, 1, 1.0f / 60);
        // The body is declared after the world and so is destroyed before it; removing it first
        // keeps the world from holding a dead pointer.
        world.removeRigidBody(&body);
        const float y = body.getCenterOfMassPosition().y();
        return y < 10.0f - 4.0f && y > 10.0f - 6.0f;  // About g/2 after one second.
    });
    Check("Recast and Detour", [] {
        rcContext context(false);
        rcHeightfield* field = rcAllocHeightfield();
        const float low[3] = {0, 0, 0};
        const float high[3] = {4, 2, 4};
        // Eight cells of 0.5 cover the 4 units between the bounds along x and z; 0.2 is the height
        // of a cell.
        const bool made = rcCreateHeightfield(&context, *field, 8, 8, low, high, 0.5f, 0.2f);
        rcFreeHeightField(field);
        dtNavMesh* mesh = dtAllocNavMesh();
        const bool allocated = mesh != nullptr;
        dtFreeNavMesh(mesh);
        return made && allocated;
    });
    Check("vorbisfile refuses what is not Ogg", [] {
        OggVorbis_File file;
        const char garbage[64] = {};
        // There is no data source, and the read callback reports the end at once, so the 64
        // initial bytes are all the library can look at.
        const int result =
            ov_open_callbacks(nullptr, &file, garbage, sizeof garbage,
                              {[](void*, size_t, size_t, void*) -> size_t { return 0; }, nullptr, nullptr, nullptr});
        // Only a successful open leaves something to clear; after a failure the library has
        // already released what it held.
        if (result == 0) ov_clear(&file);
        return result < 0;
    });
    Check("tinygltf refuses what is not glTF", [] {
        tinygltf::TinyGLTF loader;
        tinygltf::Model model;
        std::string error;
        std::string warning;
        // The first four bytes are the right magic for binary glTF, so the refusal has to come
        // from the header after them.
        const unsigned char garbage[32] = {'g', 'l', 'T', 'F'};
        return !loader.LoadBinaryFromMemory(&model, &error, &warning, garbage, sizeof garbage) && !error.empty();
    });
}

// Draws a clear colour and a triangle through WebGL 2, and reads the middle pixel back.
void CheckDrawing() {
    // SDL's video asks the page for the screen's size, which Node has none of.
    if (EM_ASM_INT({ return typeof document == 'undefined'; })) {
        // A skip counts as neither passed nor failed, so a run under Node can still exit with 0.
        std::printf("skip drawing: no page\n");
        return;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("skip drawing: %s\n", SDL_GetError());
        return;
    }
    Check("WebGL 2 draws", [] {
        // SDL reads these attributes when the window and context are created, so they come first.
        // ES 3.0 is the profile that maps to WebGL 2.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("check", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
        if (!window) return false;
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) return false;
        const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        std::printf("     %s\n", version.c_str());
        // The corners come from gl_VertexID, so no vertex buffer is needed. Reaching out to 3
        // makes the one triangle cover the whole square from -1 to 1, the middle pixel included.
        const char* vertex =
            "#version 300 es\nvoid main() { vec2 p[3] = vec2[3](vec2(-1, -1), vec2(3, -1), "
            "vec2(-1, 3)); gl_Position = vec4(p[gl_VertexID], 0, 1); }";
        const char* fragment =
            "#version 300 es\nprecision mediump float; out vec4 colour; "
            "void main() { colour = vec4(1, 0.5, 0, 1); }";
        const GLuint program = glCreateProgram();
        for (const auto& [kind, text] :
             {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &text, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        GLuint vertices = 0;
        glGenVertexArrays(1, &vertices);
        glBindVertexArray(vertices);
        glViewport(0, 0, 64, 64);
        // The clear is blue and the triangle orange, so if the program fails to compile or link,
        // the pixel stays blue and the check fails.
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        unsigned char pixel[4] = {};
        // Read in the same turn as the draw, because a browser may clear the drawing buffer once
        // control returns to the page.
        glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // Half of 255 is 127.5, which may be stored as 127 or 128; the bounds leave one more step
        // on each side. The version prefix rejects a context that is only WebGL 1.
        return version.starts_with("OpenGL ES 3.0") && pixel[0] == 255 && pixel[1] >= 126 && pixel[1] <= 129 &&
               pixel[2] == 0;
    });
}

}  // namespace

int main(int argc, char** argv) {
    CheckLanguage();
    CheckLibraries(argc, argv);
    CheckDrawing();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
