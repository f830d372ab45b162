#include "data/persistence/SerialiseurParametre.h"

#include "foundation/objects/ConversionObjet.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/RecordPartage.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Formatter.h"
#include "foundation/text/ChaineCourte.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <vector>

TLX_CLASS_IMPL(TConteneurParametre)
TLX_CLASS_IMPL(TSerialiseurParametre)
TLX_CLASS_IMPL(TSerialiseurParametreRecord)

namespace {

constexpr const char16_t* SGenreNonSerialisable =
    u"Le type %s ne peut pas être sérialisé (champ de genre %s)";
constexpr std::align_val_t AlignementValeur{16};

// A C++ bool holds 0 or 1 only: read as a byte, then normalised.
bool EstBooleen(const TTypeInfo* AType) {
    return AType->Kind == tkEnumeration && AType->Size == 1 && AType->MinValue == 0 && AType->MaxValue == 1 &&
           StringView(AType->Name) == u"Boolean";
}

// Raises for a kind the serialiser cannot write, anywhere in the type.
void VerifierType(const TTypeInfo* AType, const TTypeInfo* ARacine) {
    if (AType->Kind == tkTexteCompact) return;
    if (AType->Kind == tkRecordPartage) {
        VerifierType(AType->ElType, ARacine);
        return;
    }
    switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkFloat:
    case tkSet:
    case tkInt64:
    case tkUString:
    case tkClass:
        return;
    case tkRecord:
        for (size_t i = 0; i < AType->NbChamps; ++i) VerifierType(AType->Champs[i].Type, ARacine);
        return;
    case tkArray:
        if (AType->ElType) VerifierType(AType->ElType, ARacine);
        return;
    case tkDynArray:
        if (AType->ElType && AType->Length && AType->SetLength && AType->Element) {
            VerifierType(AType->ElType, ARacine);
            return;
        }
        break;
    default:
        break;
    }
    throw Exception(Format(SGenreNonSerialisable, ARacine->Name, TypeKindName(AType->Kind)));
}

// The fewest bytes a value of the type takes in the stream.
int64_t TailleMinimale(const TTypeInfo* AType) {
    if (AType->Kind == tkTexteCompact) return 4;
    if (AType->Kind == tkRecordPartage) return TailleMinimale(AType->ElType);
    switch (AType->Kind) {
    case tkFloat:
        return AType->FloatType == ftExtended ? 10 : int64_t(AType->Size);
    case tkUString:
    case tkClass:
    case tkDynArray:
        return 4;
    case tkRecord: {
        int64_t taille = 0;
        for (size_t i = 0; i < AType->NbChamps; ++i) taille += TailleMinimale(AType->Champs[i].Type);
        return taille;
    }
    case tkArray:
        return AType->ElType ? int64_t(AType->ElCount) * TailleMinimale(AType->ElType) : int64_t(AType->Size);
    default:
        return int64_t(AType->Size);
    }
}

// The short string a record is, nil for any other record (a short string has two fields: its
// length and its characters).
const TypeInfosChaineCourte* ChaineCourteDe(const TTypeInfo* AType) {
    return AType->NbChamps == 2 ? InfosChaineCourte(AType) : nullptr;
}

void EcrireValeur(const void* AValeur, const TTypeInfo* AType, IFormatterTypesSimples* AFormateur) {
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    if (AType->Kind == tkTexteCompact) {
        AFormateur->WriteString(static_cast<const TTexteCompact*>(AValeur)->Texte());
        return;
    }
    if (AType->Kind == tkRecordPartage) {
        EcrireValeur(AType->ValeurPartagee(AValeur), AType->ElType, AFormateur);
        return;
    }
    switch (AType->Kind) {
    case tkRecord:
        if (ChaineCourteDe(AType)) break; // its raw bytes: length, then every character
        for (size_t i = 0; i < AType->NbChamps; ++i)
            EcrireValeur(octets + AType->Champs[i].Offset, AType->Champs[i].Type, AFormateur);
        return;
    case tkFloat:
        if (AType->FloatType == ftExtended) {
            AFormateur->WriteExtended(*static_cast<const long double*>(AValeur));
            return;
        }
        break;
    case tkUString:
        AFormateur->WriteString(*static_cast<const String*>(AValeur));
        return;
    case tkClass:
        AFormateur->WriteClass(*static_cast<const TClass*>(AValeur));
        return;
    case tkArray:
        if (!AType->ElType) break;
        for (size_t i = 0; i < AType->ElCount; ++i)
            EcrireValeur(octets + i * AType->ElSize, AType->ElType, AFormateur);
        return;
    case tkDynArray: {
        void* tableau = const_cast<void*>(AValeur);
        const size_t n = AType->Length(tableau);
        if (n > size_t(INT32_MAX)) throw EWriteError(rtl_messages::SWriteError);
        AFormateur->WriteInteger(int32_t(n));
        for (size_t i = 0; i < n; ++i) EcrireValeur(AType->Element(tableau, i), AType->ElType, AFormateur);
        return;
    }
    default:
        break;
    }
    AFormateur->WriteBuffer(AValeur, int32_t(AType->Size));
}

void VerifierReste(IFormatterTypesSimples* AFormateur, int64_t ACount) {
    TStream* flux = AFormateur->GetStream();
    if (ACount > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
}

// A short string read as its raw bytes. A length word above the capacity (a damaged file) is
// cut to the capacity, so that nothing reads past the record, and reported.
void CorrigerChaineCourte(void* AValeur, const TypeInfosChaineCourte& AInfos, String& AErreur) {
    size_t longueur = *static_cast<uint8_t*>(AValeur);
    if (!AInfos.Ansi) {
        uint16_t mot = 0;
        std::memcpy(&mot, AValeur, sizeof mot);
        longueur = mot;
    }
    if (longueur <= AInfos.Capacite) return;
    if (AErreur.empty()) AErreur = MessageLongueurChaineCourte(longueur, AInfos.Capacite, AInfos.Ansi);
    if (AInfos.Ansi) {
        *static_cast<uint8_t*>(AValeur) = uint8_t(AInfos.Capacite);
    } else {
        const uint16_t capacite = uint16_t(AInfos.Capacite);
        std::memcpy(AValeur, &capacite, sizeof capacite);
    }
}

void LireChaineCourte(void* AValeur, const TTypeInfo* AType, const TypeInfosChaineCourte& AInfos,
                      IFormatterTypesSimples* AFormateur, String& AErreur) {
    AFormateur->ReadBuffer(AValeur, int32_t(AType->Size));
    CorrigerChaineCourte(AValeur, AInfos, AErreur);
}

void LireValeur(void* AValeur, const TTypeInfo* AType, IFormatterTypesSimples* AFormateur, String& AErreur) {
    auto* octets = static_cast<uint8_t*>(AValeur);
    if (AType->Kind == tkTexteCompact) {
        String texte;
        AFormateur->ReadString(texte);
        *static_cast<TTexteCompact*>(AValeur) = texte;
        return;
    }
    if (AType->Kind == tkRecordPartage) {
        void* tampon = AType->TamponPartage(AValeur);
        LireValeur(tampon, AType->ElType, AFormateur, AErreur);
        AType->AffecterPartage(AValeur, tampon);
        return;
    }
    switch (AType->Kind) {
    case tkRecord:
        if (const TypeInfosChaineCourte* chaine = ChaineCourteDe(AType)) {
            LireChaineCourte(AValeur, AType, *chaine, AFormateur, AErreur);
            return;
        }
        for (size_t i = 0; i < AType->NbChamps; ++i)
            LireValeur(octets + AType->Champs[i].Offset, AType->Champs[i].Type, AFormateur, AErreur);
        return;
    case tkEnumeration:
        if (EstBooleen(AType)) {
            uint8_t octet = 0;
            AFormateur->ReadBuffer(&octet, 1);
            *static_cast<bool*>(AValeur) = octet != 0;
            return;
        }
        break;
    case tkFloat:
        if (AType->FloatType == ftExtended) {
            AFormateur->ReadExtended(*static_cast<long double*>(AValeur));
            return;
        }
        break;
    case tkUString:
        AFormateur->ReadString(*static_cast<String*>(AValeur));
        return;
    case tkClass:
        AFormateur->ReadClass(*static_cast<TClass*>(AValeur));
        return;
    case tkArray:
        if (!AType->ElType) break;
        for (size_t i = 0; i < AType->ElCount; ++i)
            LireValeur(octets + i * AType->ElSize, AType->ElType, AFormateur, AErreur);
        return;
    case tkDynArray: {
        int32_t n = 0;
        AFormateur->ReadInteger(n);
        if (n < 0) throw EReadError(rtl_messages::SReadError);
        VerifierReste(AFormateur, int64_t(n) * std::max<int64_t>(1, TailleMinimale(AType->ElType)));
        AType->SetLength(AValeur, size_t(n));
        for (int32_t i = 0; i < n; ++i)
            LireValeur(AType->Element(AValeur, size_t(i)), AType->ElType, AFormateur, AErreur);
        return;
    }
    default:
        break;
    }
    AFormateur->ReadBuffer(AValeur, int32_t(AType->Size));
}

// The plan of a record: its leaf fields (nested records and static arrays opened) in stream
// order, then steps over them. Fixed fields that follow each other in memory with no gap are one
// run of bytes, in memory as in the stream.
// TableauOctets: a dynamic array of plain whole numbers, characters or enumeration values,
// written as its count then the elements' bytes as they lie, which is what writing them one
// by one gives. Partage: a shared record, written and read as its record by a plan of its own.
enum class TGenreEtapeRecord : uint8_t { Octets, Booleen, ChaineCourte, Texte, TexteCompact, TableauOctets,
                                         Partage, Generique };

struct TFeuilleRecord {
    size_t Offset;
    const TTypeInfo* Type;
};

struct TEtapeRecord {
    TGenreEtapeRecord Genre;
    size_t Offset;
    size_t Taille;   // Octets, Booleen, ChaineCourte: the bytes
    uint32_t Debut;  // the leaves the step stands for, walked one by one when it cannot
    uint32_t Fin;    // be taken in place
    const TypeInfosChaineCourte* Chaine;
    uint32_t Partage; // Partage: its plan among the plan's shared records
};

void AplatirRecord(const TTypeInfo* AType, size_t AOffset, std::vector<TFeuilleRecord>& AFeuilles) {
    if (AType->Kind == tkRecord && !ChaineCourteDe(AType)) {
        for (size_t i = 0; i < AType->NbChamps; ++i)
            AplatirRecord(AType->Champs[i].Type, AOffset + AType->Champs[i].Offset, AFeuilles);
        return;
    }
    if (AType->Kind == tkArray && AType->ElType) {
        for (size_t i = 0; i < AType->ElCount; ++i) AplatirRecord(AType->ElType, AOffset + i * AType->ElSize, AFeuilles);
        return;
    }
    AFeuilles.push_back({AOffset, AType});
}

// Whether the elements of a dynamic array are written each as its bytes (EcrireValeur's plain
// case) and lie one after the other in memory, as those of a std::vector do.
bool ElementsSimples(const TTypeInfo* AType) {
    const TTypeInfo* e = AType->ElType;
    if (!e || e->Size != AType->ElSize || !AType->Element || !AType->Length) return false;
    switch (e->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkInt64:
        return true;
    default:
        return false;
    }
}

// The same, written; false (nothing written) when the stream must grow.
bool EcrireTableauEnPlace(TMemoryStream& AFlux, const void* ATableau, const TTypeInfo* AType) {
    void* tableau = const_cast<void*>(ATableau);
    const size_t n = AType->Length(tableau);
    if (n > size_t(INT32_MAX) || n > (size_t(INT32_MAX) - 4) / AType->ElSize) return false;
    const size_t taille = n * AType->ElSize;
    uint8_t* p = AFlux.EcrireEnPlace(4 + taille);
    if (!p) return false;
    const auto compte = int32_t(n);
    std::memcpy(p, &compte, 4);
    if (taille) std::memcpy(p + 4, AType->Element(tableau, 0), taille);
    return true;
}

TGenreEtapeRecord GenreFeuille(const TTypeInfo* AType) {
    if (AType->Kind == tkTexteCompact) return TGenreEtapeRecord::TexteCompact;
    if (AType->Kind == tkRecordPartage) return TGenreEtapeRecord::Partage;
    switch (AType->Kind) {
    case tkUString:
        return TGenreEtapeRecord::Texte;
    case tkRecord:
        return TGenreEtapeRecord::ChaineCourte; // the records left by AplatirRecord
    case tkEnumeration:
        return EstBooleen(AType) ? TGenreEtapeRecord::Booleen : TGenreEtapeRecord::Octets;
    case tkFloat:
        return AType->FloatType == ftExtended ? TGenreEtapeRecord::Generique : TGenreEtapeRecord::Octets;
    case tkDynArray:
        return ElementsSimples(AType) ? TGenreEtapeRecord::TableauOctets : TGenreEtapeRecord::Generique;
    case tkClass:
        return TGenreEtapeRecord::Generique;
    default:
        return TGenreEtapeRecord::Octets; // ordinals, reals, sets, arrays without element type
    }
}

// ACount bytes from the stream to ADestination, as LireEnPlace copies them: the sizes of single
// fields copied inline, without a call (a row's fields are read by the million).
inline bool LireOctetsEnPlace(TCustomMemoryStream& AFlux, void* ADestination, size_t ACount) {
    const uint8_t* p = AFlux.LireEnPlace(ACount);
    if (!p) return false;
    switch (ACount) {
    case 1:
        *static_cast<uint8_t*>(ADestination) = *p;
        break;
    case 2:
        std::memcpy(ADestination, p, 2);
        break;
    case 4:
        std::memcpy(ADestination, p, 4);
        break;
    case 8:
        std::memcpy(ADestination, p, 8);
        break;
    case 16:
        std::memcpy(ADestination, p, 16);
        break;
    default:
        std::memcpy(ADestination, p, ACount);
        break;
    }
    return true;
}

// Eight bytes at a time: a row's texts are read and written by the million.
bool AsciiSeul(const uint8_t* AOctets, size_t ACount) {
    uint64_t ou = 0;
    if (ACount >= 8) {
        uint64_t mot;
        for (size_t i = 0; i + 8 <= ACount; i += 8) {
            std::memcpy(&mot, AOctets + i, 8);
            ou |= mot;
        }
        // The last eight, over some already seen: no byte-by-byte tail.
        std::memcpy(&mot, AOctets + ACount - 8, 8);
        ou |= mot;
    } else {
        for (size_t i = 0; i < ACount; ++i) ou |= AOctets[i];
    }
    return (ou & 0x8080808080808080u) == 0;
}

bool AsciiSeul(StringView ATexte) {
    char16_t ou = 0;
    for (char16_t c : ATexte) ou |= c;
    return ou < 0x80;
}

// An ASCII string (int32 count, bytes) straight from the buffer: its bytes in AOctets and
// ACount. False, the position as it was, when it does not fit, holds other bytes or is longer
// than ATailleMax (when not 0): the formatter then reads it (and refuses the last).
// Inline: a row's every text comes through here, most of them empty.
[[gnu::always_inline]] inline bool LireOctetsTexteEnPlace(TCustomMemoryStream& AFlux, const uint8_t*& AOctets,
                                                          size_t& ACount, int32_t ATailleMax) {
    const uint8_t* p = AFlux.LireEnPlace(4);
    if (!p) return false;
    int32_t n;
    std::memcpy(&n, p, 4);
    if (n <= 0) {
        AOctets = nullptr;
        ACount = 0;
        return true;
    }
    if (ATailleMax > 0 && n > ATailleMax) {
        AFlux.Seek(-4, soCurrent);
        return false;
    }
    const uint8_t* t = AFlux.LireEnPlace(size_t(n));
    if (!t || !AsciiSeul(t, size_t(n))) {
        AFlux.Seek(t ? -4 - int64_t(n) : -4, soCurrent);
        return false;
    }
    AOctets = t;
    ACount = size_t(n);
    return true;
}

bool LireTexteEnPlace(TCustomMemoryStream& AFlux, String& ATexte, const TFluxEnPlace& ALecture) {
    const uint8_t* t;
    size_t n;
    if (!LireOctetsTexteEnPlace(AFlux, t, n, ALecture.TailleMaxTexte)) return false;
    ATexte.assign(t, t + n);
    if (ALecture.Binaire) ALecture.Binaire->CompterTexteLu(n);
    return true;
}

// A compact text read the same way, its units taken from the bytes as they are.
bool LireTexteCompactEnPlace(TCustomMemoryStream& AFlux, TTexteCompact& ATexte, const TFluxEnPlace& ALecture) {
    const uint8_t* t;
    size_t n;
    if (!LireOctetsTexteEnPlace(AFlux, t, n, ALecture.TailleMaxTexte)) return false;
    ATexte.AffecterLatin1(t, n);
    if (ALecture.Binaire) ALecture.Binaire->CompterTexteLu(n);
    return true;
}

// The same, written; false (nothing written) when the stream must grow or the text is not ASCII.
bool EcrireTexteEnPlace(TMemoryStream& AFlux, StringView ATexte) {
    if (ATexte.size() > size_t(INT32_MAX) - 4 || !AsciiSeul(ATexte)) return false;
    uint8_t* p = AFlux.EcrireEnPlace(4 + ATexte.size());
    if (!p) return false;
    const auto n = int32_t(ATexte.size());
    std::memcpy(p, &n, 4);
    std::copy(ATexte.begin(), ATexte.end(), p + 4);
    return true;
}

// A narrow compact text written from its units; false (nothing written) as above, and for a
// wide text, which goes through String.
bool EcrireTexteCompactEnPlace(TMemoryStream& AFlux, const TTexteCompact& ATexte) {
    const unsigned char* unites;
    size_t n;
    if (!ATexte.UnitesLatin1(unites, n) || n > size_t(INT32_MAX) - 4 || !AsciiSeul(unites, n)) return false;
    uint8_t* p = AFlux.EcrireEnPlace(4 + n);
    if (!p) return false;
    const auto compte = int32_t(n);
    std::memcpy(p, &compte, 4);
    if (n) std::memcpy(p + 4, unites, n);
    return true;
}

} // namespace

struct TSerialiseurParametreRecord::TPlan {
    const TTypeInfo* Type;
    std::vector<TFeuilleRecord> Feuilles;
    std::vector<TEtapeRecord> Etapes;
    // The plans of the shared records' types, in the order of their steps.
    std::vector<std::unique_ptr<const TPlan>> Partages;
    bool ChaqueChamp = true;
    bool TextesCompacts = false;
    // A record stepped over (Sauter): the fixed bytes before each string, then after the last;
    // empty when a field has no size of its own in the stream.
    std::vector<int64_t> Sauts;

    explicit TPlan(const TTypeInfo* AType) : Type(AType) {
        AplatirRecord(AType, 0, Feuilles);
        for (uint32_t i = 0; i < Feuilles.size(); ++i) {
            const TFeuilleRecord& f = Feuilles[i];
            const TGenreEtapeRecord genre = GenreFeuille(f.Type);
            if (genre == TGenreEtapeRecord::Octets && !Etapes.empty()) {
                TEtapeRecord& e = Etapes.back();
                if (e.Genre == TGenreEtapeRecord::Octets && e.Offset + e.Taille == f.Offset) {
                    e.Taille += f.Type->Size;
                    e.Fin = i + 1;
                    continue;
                }
            }
            Etapes.push_back({genre, f.Offset, f.Type->Size, i, i + 1,
                              genre == TGenreEtapeRecord::ChaineCourte ? ChaineCourteDe(f.Type) : nullptr,
                              uint32_t(Partages.size())});
            if (genre == TGenreEtapeRecord::Partage) Partages.push_back(std::make_unique<const TPlan>(f.Type->ElType));
        }
        for (const TEtapeRecord& e : Etapes) {
            if (e.Genre == TGenreEtapeRecord::TableauOctets || e.Genre == TGenreEtapeRecord::Generique)
                ChaqueChamp = false;
            if (e.Genre == TGenreEtapeRecord::TexteCompact) TextesCompacts = true;
            if (e.Genre == TGenreEtapeRecord::Partage && Partages[e.Partage]->TextesCompacts) TextesCompacts = true;
        }
        Sauts.push_back(0);
        for (const TEtapeRecord& e : Etapes) {
            switch (e.Genre) {
            case TGenreEtapeRecord::Octets:
            case TGenreEtapeRecord::Booleen:
            case TGenreEtapeRecord::ChaineCourte:
                Sauts.back() += int64_t(e.Taille);
                break;
            case TGenreEtapeRecord::Texte:
            case TGenreEtapeRecord::TexteCompact:
                Sauts.push_back(0);
                break;
            case TGenreEtapeRecord::Partage: {
                const std::vector<int64_t>& sauts = Partages[e.Partage]->Sauts;
                if (sauts.empty()) {
                    Sauts.clear();
                    return;
                }
                Sauts.back() += sauts.front();
                Sauts.insert(Sauts.end(), sauts.begin() + 1, sauts.end());
                break;
            }
            case TGenreEtapeRecord::TableauOctets:
            case TGenreEtapeRecord::Generique:
                Sauts.clear();
                return;
            }
        }
    }

    void Ecrire(const void* AValeur, const TFluxEnPlace& AFlux) const;
    void Lire(void* AValeur, const TFluxEnPlace& AFlux, String& AErreur) const;
};

void TSerialiseurParametreRecord::TPlan::Ecrire(const void* AValeur, const TFluxEnPlace& AFlux) const {
    TMemoryStream* flux = AFlux.Ecriture;
    if (!flux) {
        EcrireValeur(AValeur, Type, AFlux.Formateur);
        return;
    }
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    for (const TEtapeRecord& e : Etapes) {
        const void* champ = octets + e.Offset;
        switch (e.Genre) {
        case TGenreEtapeRecord::Octets:
        case TGenreEtapeRecord::Booleen:
        case TGenreEtapeRecord::ChaineCourte:
            if (flux->EcrireEnPlace(champ, e.Taille)) continue;
            break;
        case TGenreEtapeRecord::Texte:
            if (AFlux.Ascii && EcrireTexteEnPlace(*flux, *static_cast<const String*>(champ))) continue;
            break;
        case TGenreEtapeRecord::TexteCompact:
            if (AFlux.Ascii && EcrireTexteCompactEnPlace(*flux, *static_cast<const TTexteCompact*>(champ))) continue;
            break;
        case TGenreEtapeRecord::TableauOctets:
            if (EcrireTableauEnPlace(*flux, champ, Feuilles[e.Debut].Type)) continue;
            break;
        case TGenreEtapeRecord::Partage:
            Partages[e.Partage]->Ecrire(Feuilles[e.Debut].Type->ValeurPartagee(champ), AFlux);
            continue;
        case TGenreEtapeRecord::Generique:
            break;
        }
        for (uint32_t i = e.Debut; i < e.Fin; ++i) {
            const TFeuilleRecord& f = Feuilles[i];
            EcrireValeur(octets + f.Offset, f.Type, AFlux.Formateur);
        }
    }
}

void TSerialiseurParametreRecord::TPlan::Lire(void* AValeur, const TFluxEnPlace& AFlux, String& AErreur) const {
    TCustomMemoryStream* flux = AFlux.Lecture;
    if (!flux) {
        LireValeur(AValeur, Type, AFlux.Formateur, AErreur);
        return;
    }
    auto* octets = static_cast<uint8_t*>(AValeur);
    for (const TEtapeRecord& e : Etapes) {
        void* champ = octets + e.Offset;
        switch (e.Genre) {
        case TGenreEtapeRecord::Octets:
            if (LireOctetsEnPlace(*flux, champ, e.Taille)) continue;
            break;
        case TGenreEtapeRecord::Booleen:
            if (const uint8_t* p = flux->LireEnPlace(1)) {
                *static_cast<bool*>(champ) = *p != 0;
                continue;
            }
            break;
        case TGenreEtapeRecord::ChaineCourte:
            if (flux->LireEnPlace(champ, e.Taille)) {
                CorrigerChaineCourte(champ, *e.Chaine, AErreur);
                continue;
            }
            break;
        case TGenreEtapeRecord::Texte:
            if (AFlux.Ascii && LireTexteEnPlace(*flux, *static_cast<String*>(champ), AFlux)) continue;
            break;
        case TGenreEtapeRecord::TexteCompact:
            if (AFlux.Ascii && LireTexteCompactEnPlace(*flux, *static_cast<TTexteCompact*>(champ), AFlux)) continue;
            break;
        case TGenreEtapeRecord::Partage: {
            // Into the thread's buffer of the record type, whose texts keep their blocks from one
            // row to the next; most rows then find the handle of the thread's last value.
            const TTypeInfo* type = Feuilles[e.Debut].Type;
            const TPlan& plan = *Partages[e.Partage];
            void* tampon = type->TamponPartage(plan.ChaqueChamp ? nullptr : champ);
            plan.Lire(tampon, AFlux, AErreur);
            type->AffecterPartage(champ, tampon);
            continue;
        }
        case TGenreEtapeRecord::TableauOctets: // its count checked against the rest, the generic way
        case TGenreEtapeRecord::Generique:
            break;
        }
        for (uint32_t i = e.Debut; i < e.Fin; ++i) {
            const TFeuilleRecord& f = Feuilles[i];
            LireValeur(octets + f.Offset, f.Type, AFlux.Formateur, AErreur);
        }
    }
}

TFluxEnPlace::TFluxEnPlace(IFormatterTypesSimples* AFormateur) : Formateur(AFormateur) {
    // A plain binary formatter is found from its complete object, a derived one (a net
    // formatter) through its object and the cast kept per class: the run-time search a cast
    // from one of its interfaces makes costs more than an article's bytes, and every journaled
    // change and every article of a base written comes through here.
    TBinaryFormatter* binaire = nullptr;
    if (AFormateur && typeid(*AFormateur) == typeid(TBinaryFormatter))
        binaire = static_cast<TBinaryFormatter*>(dynamic_cast<void*>(AFormateur));
    else if (AFormateur)
        binaire = ConversionObjet<TBinaryFormatter>(ObjetDe(AFormateur));
    if (binaire) {
        Lecture = binaire->FluxLectureEnPlace();
        Ecriture = binaire->FluxEcritureEnPlace();
        Ascii = binaire->TexteAsciiEnPlace();
        TailleMaxTexte = binaire->TailleMaxTexte();
        Binaire = binaire;
    }
}

// TConteneurParametre -------------------------------------------------------------------------

TConteneurParametre::TConteneurParametre(String ANom, size_t ATaille, const TOperationsValeur& AOperations)
    : FNom(std::move(ANom)), FValeur(::operator new(std::max<size_t>(ATaille, 1), AlignementValeur)),
      FOperations(AOperations) {
    try {
        FOperations.Construire(FValeur);
    } catch (...) {
        ::operator delete(FValeur, AlignementValeur);
        throw;
    }
}

TConteneurParametre::~TConteneurParametre() {
    FOperations.Detruire(FValeur);
    ::operator delete(FValeur, AlignementValeur);
}

// TSerialiseurParametreRecord -----------------------------------------------------------------

TSerialiseurParametreRecord::TSerialiseurParametreRecord(const TTypeInfo* ATypeInfo,
                                                             const TOperationsValeur& AOperations)
    : FTypeInfo(ATypeInfo), FOperations(AOperations) {
    VerifierType(FTypeInfo, FTypeInfo);
    FPlan = std::make_unique<const TPlan>(FTypeInfo);
}

TSerialiseurParametreRecord::~TSerialiseurParametreRecord() = default;

bool TSerialiseurParametreRecord::LitChaqueChamp() const {
    return FPlan->ChaqueChamp;
}

bool TSerialiseurParametreRecord::AvecTextesCompacts() const {
    return FPlan->TextesCompacts;
}

std::unique_ptr<TConteneurParametre> TSerialiseurParametreRecord::CreerConteneur(const String& ANom) {
    return std::make_unique<TConteneurParametre>(ANom, FTypeInfo->Size, FOperations);
}

void TSerialiseurParametreRecord::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                           IFormatterTypesSimples* AFormateur, bool) {
    Ecrire(AConteneur->Valeur(), AFormateur);
}

void TSerialiseurParametreRecord::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                           IFormatterTypesSimples* AFormateur, bool) {
    Lire(AConteneur->Valeur(), AFormateur);
}

void TSerialiseurParametreRecord::Ecrire(const void* AValeur, IFormatterTypesSimples* AFormateur) const {
    Ecrire(AValeur, TFluxEnPlace(AFormateur));
}

void TSerialiseurParametreRecord::Lire(void* AValeur, IFormatterTypesSimples* AFormateur) {
    Lire(AValeur, TFluxEnPlace(AFormateur));
}

void TSerialiseurParametreRecord::Ecrire(const void* AValeur, const TFluxEnPlace& AFlux) const {
    FPlan->Ecrire(AValeur, AFlux);
}

bool TSerialiseurParametreRecord::SautPossible() const {
    return !FPlan->Sauts.empty();
}

int64_t TSerialiseurParametreRecord::Sauter(const uint8_t* AOctets, int64_t APosition, int64_t ATaille,
                                            int32_t ATailleMaxTexte) const {
    const std::vector<int64_t>& sauts = FPlan->Sauts;
    if (sauts.empty() || APosition < 0 || APosition > ATaille) return -1;
    int64_t position = APosition;
    for (size_t i = 0;; ++i) {
        if (ATaille - position < sauts[i]) return -1;
        position += sauts[i];
        if (i + 1 == sauts.size()) return position;
        // A string: its count, then that many bytes (none for a count of 0 or less).
        if (ATaille - position < 4) return -1;
        int32_t n;
        std::memcpy(&n, AOctets + position, 4);
        position += 4;
        if (n <= 0) continue;
        if ((ATailleMaxTexte > 0 && n > ATailleMaxTexte) || ATaille - position < n) return -1;
        position += n;
    }
}

void TSerialiseurParametreRecord::Lire(void* AValeur, const TFluxEnPlace& AFlux) {
    Lire(AValeur, AFlux, FErreurLecture);
}

void TSerialiseurParametreRecord::Lire(void* AValeur, const TFluxEnPlace& AFlux, String& AErreur) const {
    AErreur.clear();
    FPlan->Lire(AValeur, AFlux, AErreur);
}
