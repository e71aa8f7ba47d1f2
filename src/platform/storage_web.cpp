#include <emscripten/em_js.h>

#include <array>
#include <string>

#include "base/log.h"
#include "platform/files.h"

namespace fennick::Files {
namespace {

// The page's side, `fennickStore`, is storage_web.js, which the build puts before the game's script.
EM_JS_DEPS(fennick_store, "$FS,$stringToUTF8");

EM_JS(void, GetStoreFolder, (char* text, int size), { stringToUTF8(fennickStore.folder, text, size); });

EM_JS(void, FlushStore, (), { fennickStore.flush(); });

/// Copies the store's oldest line for the log into `text`, cut short if need be, and says whether there was one.
EM_JS(bool, TakeStoreMessage, (char* text, int size), {
    const message = fennickStore.messages.shift();
    if (!message) return false;
    stringToUTF8(message, text, size);
    return true;
});

}  // namespace

std::filesystem::path GetUserDataFolder() {
    std::array<char, 256> folder{};
    GetStoreFolder(folder.data(), folder.size());
    return folder.data();
}

void Flush() {
    FlushStore();
    for (std::array<char, 1024> message{}; TakeStoreMessage(message.data(), message.size());) {
        const std::string_view text(message.data() + 1);
        message[0] == 'E' ? Log::Error("{}", text) : Log::Info("{}", text);
    }
}

}  // namespace fennick::Files
