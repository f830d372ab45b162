#pragma once
// What the tests of the user-base file share: a private folder of their own, a manager of the
// server's user base over a file in it, the messages it shows, byte helpers, and the older
// fixed-size enciphered forms of logins and passwords.

#include "foundation/crypto/Chiffrement.h"
#include "foundation/crypto/Hexa.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "users/GestionBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace essai_fichier_utilisateurs {

// A folder of its own (its file goes in a sub-folder the manager creates), removed at the end.
struct TDossierUtilisateursEssai {
    TDossierUtilisateursEssai() {
        std::string modele = (std::filesystem::temp_directory_path() / "tlx-users-XXXXXX").string();
        Racine = ::mkdtemp(modele.data());
    }
    ~TDossierUtilisateursEssai() {
        std::error_code erreur;
        std::filesystem::remove_all(Racine, erreur);
    }
    String Nom(const std::string& AFichier) const { return FromUtf8(Racine + "/profils/" + AFichier); }
    std::string Racine;
};

inline TBytes LireOctetsUtilisateurs(const String& ANom) {
    std::ifstream f(ToUtf8(ANom), std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(f), {});
}

inline void EcrireOctetsUtilisateurs(const String& ANom, const TBytes& AOctets) {
    std::filesystem::create_directories(std::filesystem::path(ToUtf8(ANom)).parent_path());
    std::ofstream f(ToUtf8(ANom), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets.data()), std::streamsize(AOctets.size()));
}

inline unsigned DroitsDe(const String& ANom) {
    struct stat etat {};
    ::lstat(ToUtf8(ANom).c_str(), &etat);
    return etat.st_mode & 07777;
}

// Bytes from pieces: text as its bytes, numbers little-endian.
struct TOctetsUtilisateurs {
    TBytes B;
    TOctetsUtilisateurs& Texte(std::string_view ATexte) {
        B.insert(B.end(), ATexte.begin(), ATexte.end());
        return *this;
    }
    TOctetsUtilisateurs& Zeros(size_t N) {
        B.insert(B.end(), N, 0);
        return *this;
    }
    TOctetsUtilisateurs& U8(uint8_t AValeur) {
        B.push_back(AValeur);
        return *this;
    }
    TOctetsUtilisateurs& U16(uint16_t AValeur) { return U8(uint8_t(AValeur)).U8(uint8_t(AValeur >> 8)); }
    TOctetsUtilisateurs& U32(uint32_t AValeur) {
        for (int i = 0; i < 4; ++i) B.push_back(uint8_t(AValeur >> (8 * i)));
        return *this;
    }
    TOctetsUtilisateurs& Chaine(std::string_view ATexte) { return U32(uint32_t(ATexte.size())).Texte(ATexte); }
    TOctetsUtilisateurs& Octets(const TBytes& AOctets) {
        B.insert(B.end(), AOctets.begin(), AOctets.end());
        return *this;
    }
    // A dynamic array of bytes: its count, then the bytes.
    TOctetsUtilisateurs& Tableau(const TBytes& AOctets) { return U32(uint32_t(AOctets.size())).Octets(AOctets); }
    // A short string of N characters: its length word, then N UTF-16 units.
    TOctetsUtilisateurs& ChaineCourte(std::u16string_view ATexte, size_t N) {
        U16(uint16_t(ATexte.size()));
        for (size_t i = 0; i < N; ++i) U16(i < ATexte.size() ? uint16_t(ATexte[i]) : 0);
        return *this;
    }
    operator TBytes() const { return B; }
};

// An older fixed-size field: the older raw block (4-byte key, then the UTF-16 text completed
// with nulls, enciphered) of ATexte, of ATaille bytes.
inline TBytes AncienBloc(std::u16string_view ATexte, size_t ATaille) {
    TBytes bloc(ATaille, 0);
    bloc[0] = 0x11;
    bloc[1] = 0x22;
    bloc[2] = 0x33;
    bloc[3] = 0x44;
    TBytes clair(ATaille - 4, 0);
    for (size_t i = 0; i < ATexte.size(); ++i) {
        clair[2 * i] = uint8_t(ATexte[i]);
        clair[2 * i + 1] = uint8_t(ATexte[i] >> 8);
    }
    ChiffrerTampon(clair.data(), bloc.data() + 4, clair.size(), bloc.data(), 4);
    return bloc;
}

// Records the messages shown while it lives, answering each with Reponse.
struct TMessagesEssai {
    TMessagesEssai() {
        Courant = this;
        TSingletonDictionnaireExtensions::AjouterExtension(
            IPileGestionMessageSimple::IID,
            static_cast<IPileGestionMessageSimple*>(new TPileGestionMessageSimple(
                new TGestionMessageSimpleCallback(&Retenir, false, nullptr))));
    }
    ~TMessagesEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        Courant = nullptr;
    }
    static int32_t Retenir(const String& AMessage, const String&, TypeGenreMessageSimple) {
        if (!Courant) return cReponseMessageSimpleOui;
        Courant->Messages.push_back(AMessage);
        return Courant->Reponse;
    }
    std::vector<String> Messages;
    int32_t Reponse = cReponseMessageSimpleOui;
    static inline TMessagesEssai* Courant = nullptr;
};

// A manager of the server's user base over "Tlx2012.profils" in the folder's sub-folder.
// The server's build without the corrections of older bases and the predefined rows, so that the
// layouts are read as they stand.
class TInstanciateurSansCorrectionsEssai : public TInstanciateurBaseUTITlxServeur {
protected:
    ComPtr<IInterventionsBaseUtilisateurs> CreerInterventions(TBaseXiUtilisateurs*) override { return nullptr; }
    void CreerGestionnairesArticlesInitiaux(TBaseXiUtilisateurs*, TNetBaseUtilisateurs*) override {}
};

struct TGestionEssai {
    explicit TGestionEssai(const TDossierUtilisateursEssai& ADossier, bool ACorrections = false)
        : Gestion(new TGestionBaseUtilisateurs(ComPtr<IInstanciateurBaseUtilisateurs>(
                                                   ACorrections ? new TInstanciateurBaseUTITlxServeur
                                                                : new TInstanciateurSansCorrectionsEssai)
                                                   .get(),
                                               TGestionBaseUtilisateurs::SNomFichier, nullptr,
                                               FromUtf8(ADossier.Racine + "/profils"))),
          Garde(static_cast<IGestionNetBaseUtilisateurs*>(Gestion)) {
        Gestion->CreerBase();
    }
    TBaseXiUtilisateurs& Base() const { return *Gestion->GetBaseXi(); }
    TNetBaseUtilisateurs& Net() const { return *Gestion->GetNetBase(); }

    TGestionBaseUtilisateurs* Gestion;
    ComPtr<IGestionNetBaseUtilisateurs> Garde;
};

} // namespace essai_fichier_utilisateurs
