#pragma once
// A school base's file as bytes: read and written whole, and cut into its sections by the
// skeleton of the file format, so that a test can compare one DATA section byte for byte.

#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "storage/NetDatabaseFormatter.h"
#include "storage/SqueletteNetFichier.h"
#include "storage/tests/TailleJournalEssai.h"

#include <fstream>
#include <memory>
#include <vector>

// The file's bytes, without the space an open base holds ahead of its journal.
inline TBytes LireFichierCatalogueEssai(const String& ANom) {
    const std::string octets = OctetsJournal(ToUtf8(ANom));
    return TBytes(octets.begin(), octets.end());
}

inline void EcrireFichierCatalogueEssai(const String& ANom, const TBytes& AOctets) {
    std::ofstream f(ToUtf8(ANom), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets.data()), std::streamsize(AOctets.size()));
}

// The skeleton of a file's bytes.
struct TSqueletteEssai {
    explicit TSqueletteEssai(const TBytes& AOctets) : Octets(AOctets) {
        auto* flux = new TMemoryStream;
        flux->WriteBuffer(Octets.data(), int32_t(Octets.size()));
        flux->SetPosition(0);
        Formateur = std::make_unique<TNetFormatterBrv22>(TEncoding::UTF8(), true, flux, true);
        Squelette = ConstruireSquelette(Formateur.get(), nullptr);
    }
    std::vector<String> Noms() const {
        std::vector<String> noms;
        for (const auto& e : Squelette->FElementsSquelette) noms.push_back(e->FNom);
        return noms;
    }
    TBytes Element(const String& ANom) const {
        for (const auto& e : Squelette->FElementsSquelette)
            if (e->FNom == ANom) return TBytes(Octets.begin() + e->FDebut, Octets.begin() + e->FDebut + e->FTaille);
        return {};
    }

    TBytes Octets;
    std::unique_ptr<TNetFormatterBrv22> Formateur;
    std::unique_ptr<TSqueletteNetFichier> Squelette;
};
