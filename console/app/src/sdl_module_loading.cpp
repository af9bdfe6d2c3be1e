#include "korvelin/sdl_module_loading.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace korvelin {

namespace {

std::filesystem::path ModulePath(std::string& whyNot) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        whyNot = "cannot find the program's own file: " + error.message();
        return {};
    }
    return program.parent_path() / KORVELIN_SDL_MODULE_FROM_PROGRAM;
}

}  // namespace

const SdlModule* LoadSdlModule(std::string& whyNot) {
    const std::filesystem::path path = ModulePath(whyNot);
    if (path.empty()) {
        return nullptr;
    }
    // Lazily bound, as a linked library is: of the thousands of functions
    // in SDL and the libraries under it, the start calls few.
    void* handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        whyNot = ::dlerror();
        return nullptr;
    }
    const auto entry = reinterpret_cast<SdlModuleEntry>(::dlsym(handle, SdlModuleEntryName));
    if (entry == nullptr) {
        whyNot = ::dlerror();
        return nullptr;
    }
    return entry();
}

}  // namespace korvelin
