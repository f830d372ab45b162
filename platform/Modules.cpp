#include "platform/Modules.h"

#include "platform/Processus.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

namespace {

// ---- Reading a PE image, every offset checked against the image before it is used ----

class LecteurPe {
public:
    LecteurPe(const uint8_t* image, size_t size) : image_(image), size_(size) {}

    bool Lire(std::vector<PeResource>& resources) {
        uint32_t lfanew;
        const auto mz = U16At(0);
        if (!mz || *mz != 0x5A4D) return false; // "MZ"
        if (!U32(0x3C, lfanew) || !Dans(lfanew, 24)) return false;
        if (std::memcmp(image_ + lfanew, "PE\0\0", 4) != 0) return false;
        const size_t coff = size_t(lfanew) + 4;
        const uint16_t sections = *U16At(coff + 2);
        const uint16_t tailleOptionnel = *U16At(coff + 16);
        const size_t optionnel = coff + 20;
        if (!Dans(optionnel, tailleOptionnel)) return false;
        auto magic = U16At(optionnel);
        if (!magic) return false;
        size_t repertoires;
        if (*magic == 0x10B)
            repertoires = 96;
        else if (*magic == 0x20B)
            repertoires = 112;
        else
            return false;
        uint32_t nombreRepertoires;
        if (repertoires > tailleOptionnel || !U32(optionnel + repertoires - 4, nombreRepertoires)) return false;
        const size_t tableSections = optionnel + tailleOptionnel;
        if (!Dans(tableSections, size_t(sections) * 40)) return false;
        for (size_t i = 0; i < sections; ++i) {
            const size_t s = tableSections + i * 40;
            sections_.push_back({*U32At(s + 8), *U32At(s + 12), *U32At(s + 16), *U32At(s + 20)});
        }
        // No resource directory: a module without resources.
        if (nombreRepertoires <= 2 || repertoires + 3 * 8 > tailleOptionnel) return true;
        uint32_t rvaRessources, tailleRessources;
        U32(optionnel + repertoires + 2 * 8, rvaRessources);
        U32(optionnel + repertoires + 2 * 8 + 4, tailleRessources);
        if (rvaRessources == 0) return true;
        if (!VersFichier(rvaRessources, tailleRessources, racine_)) return false;
        finRacine_ = racine_ + tailleRessources;
        std::vector<PeResource> trouvees;
        if (!Repertoire(0, 0, {}, {}, trouvees)) return false;
        resources = std::move(trouvees);
        return true;
    }

private:
    struct Section {
        uint32_t VirtualSize, VirtualAddress, SizeOfRawData, PointerToRawData;
    };

    bool Dans(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
    std::optional<uint16_t> U16At(size_t offset) const {
        if (!Dans(offset, 2)) return std::nullopt;
        return uint16_t(image_[offset] | image_[offset + 1] << 8);
    }
    std::optional<uint32_t> U32At(size_t offset) const {
        if (!Dans(offset, 4)) return std::nullopt;
        return uint32_t(image_[offset]) | uint32_t(image_[offset + 1]) << 8 | uint32_t(image_[offset + 2]) << 16 |
               uint32_t(image_[offset + 3]) << 24;
    }
    bool U32(size_t offset, uint32_t& v) const {
        auto r = U32At(offset);
        if (r) v = *r;
        return r.has_value();
    }
    // Inside the resource section.
    bool DansRessources(size_t offset, size_t count) const {
        return offset >= racine_ && offset <= finRacine_ && count <= finRacine_ - offset;
    }

    // The file offset of `count` bytes at a relative virtual address, all in one section's
    // raw data.
    bool VersFichier(uint32_t rva, uint32_t count, size_t& offset) const {
        for (const auto& s : sections_) {
            if (rva < s.VirtualAddress) continue;
            const uint64_t delta = rva - s.VirtualAddress;
            if (delta + count > s.SizeOfRawData) continue;
            offset = size_t(s.PointerToRawData) + size_t(delta);
            return Dans(offset, count);
        }
        return false;
    }

    // A name stored in the resource section: a count of UTF-16 units, then the units.
    bool Nom(uint32_t relatif, std::u16string& nom) const {
        const size_t o = racine_ + relatif;
        if (!DansRessources(o, 2)) return false;
        const size_t n = *U16At(o);
        if (!DansRessources(o + 2, n * 2)) return false;
        nom.resize(n);
        for (size_t i = 0; i < n; ++i) nom[i] = char16_t(*U16At(o + 2 + i * 2));
        return true;
    }

    static std::u16string Numero(uint32_t id) {
        std::string s = "#" + std::to_string(id);
        return std::u16string(s.begin(), s.end());
    }

    // Level 0: types, 1: names, 2: languages (the first is kept).
    bool Repertoire(uint32_t relatif, int niveau, const std::u16string& type, const std::u16string& nom,
                    std::vector<PeResource>& resources) const {
        const size_t o = racine_ + relatif;
        if (!DansRessources(o, 16)) return false;
        const size_t entrees = size_t(*U16At(o + 12)) + *U16At(o + 14);
        if (!DansRessources(o + 16, entrees * 8)) return false;
        // Directories that share their entries could make the walk endless in practice.
        if (entrees > budget_) return false;
        budget_ -= entrees;
        for (size_t i = 0; i < entrees; ++i) {
            const size_t e = o + 16 + i * 8;
            const uint32_t id = *U32At(e), donnees = *U32At(e + 4);
            std::u16string cle;
            if (id & 0x80000000u) {
                if (!Nom(id & 0x7FFFFFFFu, cle)) return false;
            } else {
                cle = niveau == 0 && id == 10 ? std::u16string(u"RCDATA") : Numero(id);
            }
            const bool sousRepertoire = donnees & 0x80000000u;
            if (niveau < 2) {
                if (!sousRepertoire) return false;
                if (!Repertoire(donnees & 0x7FFFFFFFu, niveau + 1, niveau == 0 ? cle : type,
                                niveau == 1 ? cle : nom, resources))
                    return false;
                continue;
            }
            if (sousRepertoire) return false;
            const size_t d = racine_ + donnees;
            if (!DansRessources(d, 16)) return false;
            size_t fichier;
            if (!VersFichier(*U32At(d), *U32At(d + 4), fichier)) return false;
            // Every resource carries copies of its names, which directories may share.
            const size_t caracteres = type.size() + nom.size();
            if (caracteres > budgetNoms_) return false;
            budgetNoms_ -= caracteres;
            resources.push_back({type, nom, image_ + fichier, *U32At(d + 4)});
            break;
        }
        return true;
    }

    const uint8_t* image_;
    size_t size_;
    std::vector<Section> sections_;
    size_t racine_ = 0;
    size_t finRacine_ = 0;
    mutable size_t budget_ = 1 << 20;
    // The characters of the names reported in all.
    mutable size_t budgetNoms_ = 1 << 24;
};

// ---- Loaded data modules and the program's module list ----

struct ModuleDonnees {
    std::string chemin;
    std::vector<uint8_t> image;
};

std::mutex g_lock;
ModuleHandle g_prochain = 0x10000;
ModuleHandle g_ressourcesProgramme = 0;

std::map<ModuleHandle, std::unique_ptr<ModuleDonnees>>& Charges() {
    static std::map<ModuleHandle, std::unique_ptr<ModuleDonnees>> charges;
    return charges;
}

} // namespace

bool ReadPeResources(const uint8_t* image, size_t size, std::vector<PeResource>& resources) {
    return LecteurPe(image, size).Lire(resources);
}

std::vector<ModuleHandle> ProgramModules() {
    return {0};
}

std::string ModuleFileName(ModuleHandle module) {
    return module == 0 ? NomExecutable() : std::string();
}

ModuleHandle ResourceModule(ModuleHandle module) {
    std::lock_guard guard(g_lock);
    return module == 0 ? g_ressourcesProgramme : module;
}

void SetResourceModule(ModuleHandle module, ModuleHandle resources) {
    std::lock_guard guard(g_lock);
    if (module == 0) g_ressourcesProgramme = resources;
}

ModuleHandle LoadDataModule(const std::string& path) {
    auto module = std::make_unique<ModuleDonnees>();
    module->chemin = path;
    std::ifstream f(path, std::ios::binary);
    if (!f) return 0;
    module->image.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad()) return 0;
    std::vector<PeResource> resources;
    if (!ReadPeResources(module->image.data(), module->image.size(), resources)) return 0;
    std::lock_guard guard(g_lock);
    const ModuleHandle handle = g_prochain++;
    for (const auto& r : resources) RegisterResource(handle, r.Type, r.Name, r.Data, r.Size);
    Charges()[handle] = std::move(module);
    return handle;
}

bool FreeDataModule(ModuleHandle module) {
    std::unique_ptr<ModuleDonnees> libere;
    {
        std::lock_guard guard(g_lock);
        auto it = Charges().find(module);
        if (it == Charges().end()) return false;
        UnregisterModuleResources(module);
        libere = std::move(it->second);
        Charges().erase(it);
        if (g_ressourcesProgramme == module) g_ressourcesProgramme = 0;
    }
    return true;
}

std::string DataModuleFileName(ModuleHandle module) {
    std::lock_guard guard(g_lock);
    auto it = Charges().find(module);
    return it == Charges().end() ? std::string() : it->second->chemin;
}

} // namespace platform
