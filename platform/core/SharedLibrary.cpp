#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <vector>

namespace qm {

namespace {

// The folders the loader looks in for a library named by its soname alone (the run's library
// path, then the system's folders), as it reports them.
const std::vector<std::string>& SearchFolders() {
    static const std::vector<std::string> folders = [] {
        std::vector<std::string> out;
        void* self = ::dlopen(nullptr, RTLD_LAZY);
        Dl_serinfo size{};
        if (!self || ::dlinfo(self, RTLD_DI_SERINFOSIZE, &size) != 0) return out;
        std::vector<unsigned char> buffer(size.dls_size);
        auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
        *info = size;  // the buffer's size and count, as the loader asks
        if (::dlinfo(self, RTLD_DI_SERINFO, info) != 0) return out;
        for (unsigned i = 0; i < info->dls_cnt; ++i) out.emplace_back(info->dls_serpath[i].dls_name);
        return out;
    }();
    return folders;
}

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
constexpr Elf64_Half kMachine = EM_NONE;  // no library's needs are read ahead
#endif

bool ReadAt(int fd, void* to, std::size_t size, off_t at) {
    return ::pread(fd, to, size, at) == static_cast<ssize_t>(size);
}

// The libraries a 64-bit library file names as its needs (its DT_NEEDED entries), in its
// order; empty when the file is not one this process could load or does not read.
std::vector<std::string> NeedsOf(const std::string& path) {
    std::vector<std::string> needs;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return needs;
    Elf64_Ehdr header{};
    std::vector<Elf64_Phdr> segments;
    if (ReadAt(fd, &header, sizeof header, 0) && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
        header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_machine == kMachine &&
        header.e_phentsize == sizeof(Elf64_Phdr) && header.e_phnum < 64) {
        segments.resize(header.e_phnum);
        if (!ReadAt(fd, segments.data(), segments.size() * sizeof(Elf64_Phdr), static_cast<off_t>(header.e_phoff)))
            segments.clear();
    }
    // A loaded address of the file, as its offset in the file.
    auto offsetOf = [&](Elf64_Addr address, Elf64_Off& offset) {
        for (const Elf64_Phdr& s : segments)
            if (s.p_type == PT_LOAD && address >= s.p_vaddr && address < s.p_vaddr + s.p_filesz) {
                offset = s.p_offset + (address - s.p_vaddr);
                return true;
            }
        return false;
    };
    for (const Elf64_Phdr& s : segments) {
        if (s.p_type != PT_DYNAMIC || s.p_filesz > (1u << 20)) continue;
        std::vector<Elf64_Dyn> entries(s.p_filesz / sizeof(Elf64_Dyn));
        if (!ReadAt(fd, entries.data(), entries.size() * sizeof(Elf64_Dyn), static_cast<off_t>(s.p_offset))) break;
        Elf64_Addr strings = 0;
        Elf64_Xword stringsSize = 0;
        for (const Elf64_Dyn& e : entries) {
            if (e.d_tag == DT_STRTAB) strings = e.d_un.d_ptr;
            if (e.d_tag == DT_STRSZ) stringsSize = e.d_un.d_val;
        }
        Elf64_Off stringsAt = 0;
        if (!strings || stringsSize == 0 || stringsSize > (1u << 24) || !offsetOf(strings, stringsAt)) break;
        std::string table(stringsSize, '\0');
        if (!ReadAt(fd, table.data(), table.size(), static_cast<off_t>(stringsAt))) break;
        for (const Elf64_Dyn& e : entries)
            if (e.d_tag == DT_NEEDED && e.d_un.d_val < table.size()) needs.emplace_back(table.c_str() + e.d_un.d_val);
        break;
    }
    ::close(fd);
    return needs;
}

// The file the loader would open for `soname` from the search folders; empty when none holds it.
std::string FileOf(const std::string& soname) {
    if (soname.find('$') != std::string::npos) return {};  // a path the loader expands
    if (soname.find('/') != std::string::npos) return soname;
    for (const std::string& folder : SearchFolders()) {
        std::string path = folder + "/" + soname;
        if (::access(path.c_str(), R_OK) == 0) return path;
    }
    return {};
}

void AddNeedsFirst(const std::string& soname, std::set<std::string>& seen, std::vector<std::string>& order) {
    if (!seen.insert(soname).second) return;
    const std::string file = FileOf(soname);
    if (file.empty()) return;
    for (const std::string& need : NeedsOf(file)) AddNeedsFirst(need, seen, order);
    order.push_back(soname);
}

}  // namespace

std::vector<std::string> SharedLibrary::OpeningOrder(const std::string& soname) {
    std::set<std::string> seen;
    std::vector<std::string> order;
    AddNeedsFirst(soname, seen, order);
    if (order.empty() || order.back() != soname) order.push_back(soname);
    return order;
}

SharedLibrary::SharedLibrary(std::string soname) : soname_(std::move(soname)) {
    const std::vector<std::string> order = OpeningOrder(soname_);
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        ::dlopen(order[i].c_str(), RTLD_NOW | RTLD_LOCAL);
        // The loader's lock is not handed over: a thread woken when it is let go finds it
        // taken again unless the opening pauses before the next library.
        ::usleep(kPauseMicroseconds);
    }
    handle_ = ::dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        failure_ = "LIBRARY NOT LOADED: " + soname_ + ": " + (why ? why : "not found");
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    ::dlerror();
    void* at = ::dlsym(handle_, name);
    if (!at && failure_.empty()) failure_ = "LIBRARY FUNCTION NOT FOUND: " + soname_ + ": " + name;
    return at;
}

}  // namespace qm
