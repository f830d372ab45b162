#pragma once
// Builds small Windows module images (PE) holding resources, for the tests of the readers of
// module files: the DOS header, the PE headers, one ".rsrc" section whose resource
// directory holds each resource in one language (1036).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testpe {

struct Res {
    struct Cle {
        bool numero;
        uint32_t id;
        std::u16string nom;
    };
    static Cle Id(uint32_t i) { return {true, i, {}}; }
    static Cle Nom(std::u16string n) { return {false, 0, std::move(n)}; }
    Cle type, nom;
    std::string donnees;
};

// Where the last image built keeps its parts (file offsets, and offsets inside the
// resource section for the two last).
struct TDisposition {
    size_t coff, optionnel, repertoireRessources, ressources, premierNom, premiereDonnee;
};
inline TDisposition& Disposition() {
    static TDisposition d;
    return d;
}

inline void Ecrire(std::vector<uint8_t>& v, size_t o, uint32_t x, int largeur) {
    if (v.size() < o + largeur) v.resize(o + largeur);
    for (int i = 0; i < largeur; ++i) v[o + i] = uint8_t(x >> (8 * i));
}

inline std::vector<uint8_t> ImagePe(const std::vector<Res>& ressources, bool pe32plus = false) {
    constexpr uint32_t rva = 0x1000, brut = 0x200;
    // Types in order of appearance, each with its resources.
    std::vector<std::vector<const Res*>> types;
    for (const auto& r : ressources) {
        auto it = types.begin();
        while (it != types.end() && !((*it)[0]->type.numero == r.type.numero && (*it)[0]->type.id == r.type.id &&
                                      (*it)[0]->type.nom == r.type.nom))
            ++it;
        if (it == types.end())
            types.push_back({&r});
        else
            it->push_back(&r);
    }
    std::vector<uint8_t> s;
    size_t o = 16 + 8 * types.size();
    std::vector<size_t> repType, repLangue, entree;
    for (auto& t : types) repType.push_back(o), o += 16 + 8 * t.size();
    for (size_t i = 0; i < ressources.size(); ++i) repLangue.push_back(o), o += 24;
    for (size_t i = 0; i < ressources.size(); ++i) entree.push_back(o), o += 16;
    auto nom = [&](const Res::Cle& c) -> uint32_t {
        if (c.numero) return c.id;
        size_t p = o;
        Ecrire(s, p, uint32_t(c.nom.size()), 2);
        for (size_t i = 0; i < c.nom.size(); ++i) Ecrire(s, p + 2 + 2 * i, c.nom[i], 2);
        o += 2 + 2 * c.nom.size();
        return 0x80000000u | uint32_t(p);
    };
    auto repertoire = [&](size_t p, const std::vector<uint32_t>& noms) {
        uint16_t nommes = 0;
        for (auto n : noms) nommes += (n & 0x80000000u) ? 1 : 0;
        Ecrire(s, p + 12, nommes, 2);
        Ecrire(s, p + 14, uint16_t(noms.size() - nommes), 2);
    };
    const size_t premierNom = o;
    size_t k = 0;
    std::vector<uint32_t> nomsTypes;
    for (size_t t = 0; t < types.size(); ++t) {
        uint32_t n = nom(types[t][0]->type);
        nomsTypes.push_back(n);
        Ecrire(s, 16 + 8 * t, n, 4);
        Ecrire(s, 16 + 8 * t + 4, 0x80000000u | uint32_t(repType[t]), 4);
        std::vector<uint32_t> noms;
        for (size_t i = 0; i < types[t].size(); ++i, ++k) {
            const Res& r = *types[t][i];
            uint32_t nr = nom(r.nom);
            noms.push_back(nr);
            Ecrire(s, repType[t] + 16 + 8 * i, nr, 4);
            Ecrire(s, repType[t] + 16 + 8 * i + 4, 0x80000000u | uint32_t(repLangue[k]), 4);
            repertoire(repLangue[k], {1036});
            Ecrire(s, repLangue[k] + 16, 1036, 4);
            Ecrire(s, repLangue[k] + 20, uint32_t(entree[k]), 4);
        }
        repertoire(repType[t], noms);
    }
    repertoire(0, nomsTypes);
    // The data, in the order of the entries.
    k = 0;
    for (auto& t : types)
        for (const Res* r : t) {
            o = (o + 3) & ~size_t(3);
            Ecrire(s, entree[k], rva + uint32_t(o), 4);
            Ecrire(s, entree[k] + 4, uint32_t(r->donnees.size()), 4);
            Ecrire(s, entree[k] + 8, 0, 4);
            for (size_t i = 0; i < r->donnees.size(); ++i) Ecrire(s, o + i, uint8_t(r->donnees[i]), 1);
            o += r->donnees.size();
            ++k;
        }
    if (s.size() < o) s.resize(o);

    std::vector<uint8_t> image(brut, 0);
    image[0] = 'M', image[1] = 'Z';
    Ecrire(image, 0x3C, 0x40, 4);
    image[0x40] = 'P', image[0x41] = 'E';
    const size_t coff = 0x44, optionnel = 0x58, tailleOptionnel = pe32plus ? 240 : 224;
    const size_t repertoires = optionnel + (pe32plus ? 112 : 96);
    Ecrire(image, coff, pe32plus ? 0x8664 : 0x14C, 2);
    Ecrire(image, coff + 2, 1, 2);
    Ecrire(image, coff + 16, uint32_t(tailleOptionnel), 2);
    Ecrire(image, optionnel, pe32plus ? 0x20B : 0x10B, 2);
    Ecrire(image, repertoires - 4, 16, 4);
    Ecrire(image, repertoires + 16, rva, 4);
    Ecrire(image, repertoires + 20, uint32_t(s.size()), 4);
    const size_t section = optionnel + tailleOptionnel;
    for (size_t i = 0; i < 5; ++i) image[section + i] = uint8_t(".rsrc"[i]);
    Ecrire(image, section + 8, uint32_t(s.size()), 4);
    Ecrire(image, section + 12, rva, 4);
    Ecrire(image, section + 16, uint32_t(s.size()), 4);
    Ecrire(image, section + 20, brut, 4);
    image.insert(image.end(), s.begin(), s.end());
    Disposition() = {coff, optionnel, repertoires + 16, brut, premierNom, entree.empty() ? 0 : entree[0]};
    return image;
}

} // namespace testpe
