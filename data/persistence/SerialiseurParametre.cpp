#include "data/persistence/SerialiseurParametre.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/Formatter.h"
#include "foundation/text/ChaineCourte.h"

#include <algorithm>
#include <cstring>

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
void LireChaineCourte(void* AValeur, const TTypeInfo* AType, const TypeInfosChaineCourte& AInfos,
                      IFormatterTypesSimples* AFormateur, String& AErreur) {
    AFormateur->ReadBuffer(AValeur, int32_t(AType->Size));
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

void LireValeur(void* AValeur, const TTypeInfo* AType, IFormatterTypesSimples* AFormateur, String& AErreur) {
    auto* octets = static_cast<uint8_t*>(AValeur);
    if (AType->Kind == tkTexteCompact) {
        String texte;
        AFormateur->ReadString(texte);
        *static_cast<TTexteCompact*>(AValeur) = texte;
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

} // namespace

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
    EcrireValeur(AValeur, FTypeInfo, AFormateur);
}

void TSerialiseurParametreRecord::Lire(void* AValeur, IFormatterTypesSimples* AFormateur) {
    FErreurLecture.clear();
    LireValeur(AValeur, FTypeInfo, AFormateur, FErreurLecture);
}
