#include "foundation/properties/SauvegardeurTLV.h"

#include "foundation/crypto/Hexa.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"

#include <array>
#include <cfloat>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

TLX_CLASS_IMPL(EExceptionSauvegardeurTLV)
TLX_CLASS_IMPL(TSauvegardeurTLV)

using namespace sauvegardeur_tlv_messages;
using TypeValeurProp = TProprietes::TypeValeurProp;

// The 10 bytes of an Extended are those of the x87 format, which long double is here.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended real");

namespace {

constexpr char cEnteteTLV[] = "TLVtlv";
constexpr int32_t cTailleEnteteTLV = 6;
constexpr int32_t cTailleExtendedTLV = 10;
constexpr int32_t cTailleSetTLV = TProprietes::TypeByteSet::Size;
// The smallest entry: a name length, a one-byte name and a tag.
constexpr int64_t cTailleMinEntreeTLV = 4 + 1 + 1;

class TEcrivainTLV {
public:
    explicit TEcrivainTLV(TStream& AFlux) : FFlux(AFlux) {}

    // A tree deeper than the reader takes is refused before anything is written: whatever
    // is written reads back.
    void Arbre(const TProprietes& AProps) {
        if (AProps.Profondeur() > TSauvegardeurTLV::ProfondeurMax)
            throw EExceptionSauvegardeurTLV(Format(RS_EcritureTropProfonde, TSauvegardeurTLV::ProfondeurMax));
        Bloc(AProps);
    }

private:
    // Recursion bounded by the depth checked above.
    void Bloc(const TProprietes& AProps) {
        FFlux.WriteBuffer(cEnteteTLV, cTailleEnteteTLV);
        Entier(AProps.NbProprietes());
        for (int32_t i = 0; i < AProps.NbProprietes(); ++i) {
            String nom;
            TypeValeurProp v;
            AProps.GetPropNumero(i, nom, v);
            const std::string nomUtf8 = ToUtf8(nom);
            if (nomUtf8.empty()) throw EExceptionSauvegardeurTLV(RS_NomVide);
            Octets(nomUtf8.data(), nomUtf8.size());
            const uint8_t tag = v.TypeProp();
            FFlux.WriteBuffer(&tag, 1);
            Valeur(v);
        }
    }

    void Entier(int32_t AValeur) { FFlux.WriteBuffer(&AValeur, 4); }
    // A length, then the bytes.
    void Octets(const void* AOctets, size_t ATaille) {
        Entier(int32_t(ATaille));
        if (ATaille) FFlux.WriteBuffer(AOctets, int32_t(ATaille));
    }
    template <class T>
    void Fixe(const T& AValeur) {
        Octets(&AValeur, sizeof AValeur);
    }

    void Valeur(const TypeValeurProp& v) {
        switch (v.TypeProp()) {
        case TProprietes::tvInteger:
            return Fixe(v.AsInteger());
        case TProprietes::tvCardinal:
            return Fixe(v.AsCardinal());
        case TProprietes::tvInt64:
            return Fixe(v.AsInt64());
        case TProprietes::tvExtended: {
            std::array<uint8_t, sizeof(long double)> octets{};
            const long double reel = v.AsExtended();
            std::memcpy(octets.data(), &reel, sizeof reel);
            return Octets(octets.data(), cTailleExtendedTLV);
        }
        case TProprietes::tvString: {
            const std::string texte = ToUtf8(v.AsString());
            return Octets(texte.data(), texte.size());
        }
        case TProprietes::tvBoolean:
            return Fixe(uint8_t(v.AsBoolean() ? 1 : 0));
        case TProprietes::tvProprietes:
            return Bloc(*v.AsProprietes());
        case TProprietes::tvSet:
            return Octets(v.AsSet().Data(), cTailleSetTLV);
        case TProprietes::tvBlob:
            return Octets(v.AsBlob().data(), v.AsBlob().size());
        case TProprietes::tvTDateTime:
            return Fixe(v.AsDateTime().Valeur);
        }
        throw EExceptionSauvegardeurTLV(Format(RS_TagInconnu, int32_t(v.TypeProp())));
    }

    TStream& FFlux;
};

class TLecteurTLV {
public:
    explicit TLecteurTLV(TStream& AFlux) : FFlux(AFlux) {}

    int32_t Bloc(TProprietes& AProps, int32_t AProfondeur) {
        if (AProfondeur > TSauvegardeurTLV::ProfondeurMax)
            throw EExceptionSauvegardeurTLV(Format(RS_Imbrication, TSauvegardeurTLV::ProfondeurMax));
        char entete[cTailleEnteteTLV];
        FFlux.ReadBuffer(entete, cTailleEnteteTLV);
        if (std::memcmp(entete, cEnteteTLV, cTailleEnteteTLV) != 0)
            throw EExceptionSauvegardeurTLV(
                Format(RS_Header, String(u"TLVtlv"), OctetsEnHexa(entete, cTailleEnteteTLV)));
        const int32_t nombre = Entier();
        // Each entry takes bytes: a count beyond what is left cannot be honest.
        if (nombre < 0 || nombre > Reste() / cTailleMinEntreeTLV)
            throw EExceptionSauvegardeurTLV(Format(RS_Nombre, nombre));
        int32_t ignores = 0;
        for (int32_t i = 0; i < nombre; ++i) {
            const int32_t longueurNom = Entier();
            if (longueurNom < 1) throw EExceptionSauvegardeurTLV(RS_NomProprieteVide);
            const String nom = FromUtf8(Lire(longueurNom));
            // A dotted name goes down a level per name: it counts against the same bound as
            // the nested blocks, its entry living at the level of its last name.
            const int32_t niveauEntree = AProfondeur + TProprietes::NiveauxChemin(nom) - 1;
            if (niveauEntree > TSauvegardeurTLV::ProfondeurMax)
                throw EExceptionSauvegardeurTLV(Format(RS_Imbrication, TSauvegardeurTLV::ProfondeurMax));
            uint8_t tag;
            FFlux.ReadBuffer(&tag, 1);
            if (tag == TProprietes::tvProprietes) {
                auto sousArbre = std::make_unique<TProprietes>();
                ignores += Bloc(*sousArbre, niveauEntree + 1);
                Ranger(AProps, nom, TypeValeurProp(sousArbre.release()));
                continue;
            }
            const int32_t taille = Entier();
            if (taille < 0) throw EExceptionSauvegardeurTLV(RS_TailleVide);
            Verifier(taille);
            if (tag > TProprietes::tvTDateTime) {
                FFlux.Seek(taille, soCurrent);
                ++ignores;
                continue;
            }
            const std::string octets = Lire(taille);
            if (auto valeur = Valeur(TProprietes::TypeTypeProp(tag), octets)) Ranger(AProps, nom, *valeur);
        }
        return ignores;
    }

private:
    int64_t Reste() { return FFlux.Size() - FFlux.Position(); }
    void Verifier(int64_t ATaille) {
        if (ATaille > Reste()) throw EExceptionSauvegardeurTLV(Format(RS_AuDelaDuFlux, ATaille, Reste()));
    }
    int32_t Entier() {
        int32_t valeur;
        FFlux.ReadBuffer(&valeur, 4);
        return valeur;
    }
    std::string Lire(int32_t ATaille) {
        Verifier(ATaille);
        std::string octets(size_t(ATaille), '\0');
        if (ATaille) FFlux.ReadBuffer(octets.data(), ATaille);
        return octets;
    }

    // The value of a known kind, or none when its length is not its kind's size.
    static std::optional<TypeValeurProp> Valeur(TProprietes::TypeTypeProp ATag, const std::string& AOctets) {
        auto fixe = [&AOctets](auto AValeur) -> std::optional<TypeValeurProp> {
            if (AOctets.size() != sizeof AValeur) return std::nullopt;
            std::memcpy(&AValeur, AOctets.data(), sizeof AValeur);
            if constexpr (std::is_same_v<decltype(AValeur), double>)
                return TypeValeurProp(TDateTime(AValeur));
            else
                return TypeValeurProp(AValeur);
        };
        switch (ATag) {
        case TProprietes::tvInteger:
            return fixe(int32_t());
        case TProprietes::tvCardinal:
            return fixe(uint32_t());
        case TProprietes::tvInt64:
            return fixe(int64_t());
        case TProprietes::tvExtended: {
            if (AOctets.size() != size_t(cTailleExtendedTLV)) return std::nullopt;
            long double reel = 0;
            std::memcpy(&reel, AOctets.data(), cTailleExtendedTLV);
            return TypeValeurProp(reel);
        }
        case TProprietes::tvString:
            return TypeValeurProp(FromUtf8(AOctets));
        case TProprietes::tvBoolean:
            if (AOctets.size() != 1) return std::nullopt;
            return TypeValeurProp(AOctets[0] != 0);
        case TProprietes::tvSet: {
            if (AOctets.size() != size_t(cTailleSetTLV)) return std::nullopt;
            TProprietes::TypeByteSet s;
            std::memcpy(s.Data(), AOctets.data(), cTailleSetTLV);
            return TypeValeurProp(s);
        }
        case TProprietes::tvBlob:
            return TypeValeurProp::Blob(TBytes(AOctets.begin(), AOctets.end()));
        case TProprietes::tvTDateTime:
            return fixe(double());
        case TProprietes::tvProprietes:
            break;
        }
        return std::nullopt;
    }

    static void Ranger(TProprietes& AProps, const String& ANom, const TypeValeurProp& AValeur) {
        AProps.SetValeur(ANom, std::make_unique<TProprietes::TValeurProp>(AValeur), true);
    }

    TStream& FFlux;
};

} // namespace

int32_t TSauvegardeurTLV::Lire(TProprietes& AProps) {
    AProps.Vider();
    return TLecteurTLV(*FSTream).Bloc(AProps, 1);
}

void TSauvegardeurTLV::Ecrire(const TProprietes& AProps) {
    TEcrivainTLV(*FSTream).Arbre(AProps);
}

void TSauvegardeurTLV::Rewind() {
    FSTream->Seek(0, soBeginning);
}

int32_t TSauvegardeurTLV::LireTLV(TProprietes& AProps, TStream& AStream) {
    return TSauvegardeurTLV(&AStream).Lire(AProps);
}

void TSauvegardeurTLV::EcrireTLV(const TProprietes& AProps, TStream& AStream) {
    TSauvegardeurTLV(&AStream).Ecrire(AProps);
}

int32_t TSauvegardeurTLV::MettreAJourTLV(TProprietes& APropsRef, TStream& AStream, TProprietes* APropsInconnues) {
    return TSauvegardeurTLV(&AStream).MettreAJour(APropsRef, APropsInconnues);
}
