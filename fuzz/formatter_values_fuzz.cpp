// The binary formatters reading typed values: after the byte that chooses the formatter
// (Formateurs.h), the stream holds pairs of a Byte saying which value comes next and the
// value, until it ends: the simple types, strings and streams, class references, enumerations,
// sets, dynamic arrays (nested, of records, of elements written as nothing), week domains,
// short strings and stored records read field by field.

#include "data/persistence/SerialiseurParametre.h"
#include "foundation/calendar/DomaineSerialisation.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Set.h"
#include "foundation/serialisation/BaseSerialiseur.h"
#include "foundation/serialisation/Resultat.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/Formateurs.h"

#include <array>

enum TypeCouleurFuzz : uint8_t { cfRouge, cfVert, cfBleu };
TLX_ENUM(TypeCouleurFuzz, cfRouge, cfVert, cfBleu)

// A stored record with a field of every kind the record serialiser reads.
struct TypeFicheFuzz {
    uint32_t Ident;
    String Nom;
    bool Actif;
    TypeCouleurFuzz Couleur;
    char16_t Initiale;
    int16_t Notes[3];
    TDateTime Date;
    long double Moyenne;
    TSet<uint8_t, 1, 52> Semaines;
    TGUID Guid;
    TClass Classe;
    std::vector<String> Options;
};
TLX_RECORD(TypeFicheFuzz, Ident, Nom, Actif, Couleur, Initiale, Notes, Date, Moyenne, Semaines, Guid, Classe,
           Options)

struct TypeGroupeFuzz {
    String Libelle;
    std::vector<TypeFicheFuzz> Fiches;
};
TLX_RECORD(TypeGroupeFuzz, Libelle, Fiches)

namespace {

enum TypeValeur : uint8_t {
    vBool,
    vChar,
    vShortInt,
    vSmallInt,
    vLongInt,
    vInt64,
    vByte,
    vWord,
    vCardinal,
    vSingle,
    vDouble,
    vExtended,
    vDateTime,
    vString,
    vClass,
    vGUID,
    vStream,
    vEnumeration,
    vSemaines,
    vOctets,
    vEntiers,
    vChaines,
    vTableaux,
    vReels,
    vMonnaies,
    vDomaine,
    vChaineCourte,
    vFiche,
    vGroupe,
    vSection,
    vNombreValeurs
};

// Currency has no C++ type: its information alone, and an array of it over 64-bit integers.
const TTypeInfo kCurrency = [] {
    TTypeInfo t{tkFloat, u"Currency", 8};
    t.FloatType = ftCurr;
    return t;
}();
const TTypeInfo kTableauCurrency = [] {
    TTypeInfo t = TTypeInfoOf<std::vector<int64_t>>::Info;
    t.ElType = &kCurrency;
    return t;
}();

using TypeSemaines = TSet<uint8_t, 1, 52>;
using TypeChaineCourteFuzz = std::array<uint8_t, 256>;

// A stored record, field by field, as net tables read theirs.
template <class T>
void LireEnregistrement(TBinaryFormatter& F) {
    auto serialiseur = CreerSerialiseurParametre<T>();
    auto conteneur = serialiseur->CreerConteneur(u"lu");
    serialiseur->FormateurVersConteneur(conteneur.get(), &F, true);
}

template <class T>
void EcrireEnregistrement(TBinaryFormatter& F, const T& AValeur) {
    auto serialiseur = CreerSerialiseurParametre<T>();
    auto conteneur = serialiseur->CreerConteneur(u"écrit");
    *static_cast<T*>(conteneur->Valeur()) = AValeur;
    serialiseur->ConteneurVersFormateur(conteneur.get(), &F, true);
}

// One value through a read operation of the formatter, or through its typed Read.
template <class T>
void LireAvec(TBinaryFormatter& F, int32_t (IFormatterTypesSimples::*ALire)(T&)) {
    T v{};
    (F.*ALire)(v);
}

template <class T>
void LireType(TBinaryFormatter& F) {
    T v{};
    F.Read(v);
}

void Lire(TBinaryFormatter& F, uint8_t AValeur) {
    using I = IFormatterTypesSimples;
    switch (AValeur % vNombreValeurs) {
    case vBool:
        return LireAvec(F, &I::ReadBool);
    case vChar:
        return LireAvec(F, &I::ReadChar);
    case vShortInt:
        return LireAvec(F, &I::ReadShortInt);
    case vSmallInt:
        return LireAvec(F, &I::ReadSmallInt);
    case vLongInt:
        return LireAvec(F, &I::ReadLongInt);
    case vInt64:
        return LireAvec(F, &I::ReadInt64);
    case vByte:
        return LireAvec(F, &I::ReadByte);
    case vWord:
        return LireAvec(F, &I::ReadWord);
    case vCardinal:
        return LireAvec(F, &I::ReadCardinal);
    case vSingle:
        return LireAvec(F, &I::ReadSingle);
    case vDouble:
        return LireAvec(F, &I::ReadDouble);
    case vExtended:
        return LireAvec(F, &I::ReadExtended);
    case vString:
        return LireAvec(F, &I::ReadString);
    case vClass:
        return LireAvec(F, &I::ReadClass);
    case vGUID:
        return LireAvec(F, &I::ReadGUID);
    case vEnumeration:
        return LireType<TypeCouleurFuzz>(F);
    case vSemaines:
        return LireType<TypeSemaines>(F);
    case vOctets:
        return LireType<std::vector<uint8_t>>(F);
    case vEntiers:
        return LireType<std::vector<int32_t>>(F);
    case vChaines:
        return LireType<std::vector<String>>(F);
    case vTableaux:
        return LireType<std::vector<std::vector<TypeSemaines>>>(F);
    case vReels:
        return LireType<std::vector<long double>>(F);
    case vFiche:
        return LireEnregistrement<TypeFicheFuzz>(F);
    case vGroupe:
        return LireEnregistrement<TypeGroupeFuzz>(F);
    case vDateTime: {
        TDateTime v;
        if (F.ReadDateTime(v) > 0) DateTimeToStr(v);
        return;
    }
    case vStream: {
        TMemoryStream v;
        F.ReadStream(&v);
        return;
    }
    case vMonnaies: {
        std::vector<int64_t> v;
        F.Read(&v, &kTableauCurrency);
        return;
    }
    case vDomaine: {
        TypeDomaine v;
        LireDomaine(F, v);
        v.ToString();
        return;
    }
    case vChaineCourte: {
        TypeChaineCourteFuzz v{};
        TBaseSerialiseur::SerialiserShortString(mDeserialise, v.data(), &F);
        return;
    }
    case vSection:
        F.BeginReadSection(u"S");
        F.EndReadSection();
        return;
    }
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(formatter_values)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    TPointerStream flux(AData + 1, int64_t(ATaille - 1));
    auto f = CreerFormateur(AData[0], &flux);
    try {
        for (;;) {
            uint8_t valeur = 0;
            const int64_t position = flux.Position();
            if (f->ReadByte(valeur) != 1) break;
            Lire(*f, valeur);
            if (flux.Position() == position) break;
        }
    } catch (const Exception&) {
    }
    return 0;
}

// Values written by the formatters, each after its Byte.
void TLX_FUZZ_GRAINES(formatter_values)(std::vector<TGraine>& AGraines) {
    TypeFicheFuzz fiche{7,
                        u"Élève",
                        true,
                        cfBleu,
                        u'É',
                        {1, -2, 3},
                        41155.5,
                        12.75L,
                        TypeSemaines{1, 2, 52},
                        TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}"),
                        ClassOf<TResultat>(),
                        {u"a", u"bé"}};
    TypeGroupeFuzz groupe{u"groupe", {fiche, fiche}};
    TypeChaineCourteFuzz courte{};
    courte[0] = 3;
    courte[1] = 'a', courte[2] = 0xE9, courte[3] = 'z';
    TypeDomaine domaine;
    domaine.FromString(u"[1..5,8,52]");
    for (int choix = 0; choix < 8; ++choix) {
        const bool avecTaille = choix & 1, strict = !(choix & 2);
        const int encodage = choix >> 2;
        TMemoryStream flux;
        auto f = CreerFormateur(ChoixFormateur(avecTaille, strict, encodage), &flux);
        auto valeur = [&](TypeValeur AValeur) { f->WriteByte(AValeur); };
        valeur(vBool), f->WriteBool(true);
        valeur(vChar), f->WriteChar(u'é');
        valeur(vShortInt), f->WriteShortInt(-5);
        valeur(vSmallInt), f->WriteSmallInt(-300);
        valeur(vLongInt), f->WriteLongInt(-70000);
        valeur(vInt64), f->WriteInt64(int64_t(1) << 40);
        valeur(vByte), f->WriteByte(200);
        valeur(vWord), f->WriteWord(60000);
        valeur(vCardinal), f->WriteCardinal(4000000000u);
        valeur(vSingle), f->WriteSingle(1.5f);
        valeur(vDouble), f->WriteDouble(-2.25);
        valeur(vExtended), f->WriteExtended(3.125L);
        valeur(vDateTime), f->WriteDateTime(TDateTime(41155.75));
        valeur(vString), f->WriteString(u"Texte accentué €");
        valeur(vClass), f->WriteClass(ClassOf<TResultat>());
        valeur(vClass), f->WriteClass(nullptr);
        valeur(vGUID), f->WriteGUID(fiche.Guid);
        TMemoryStream contenu;
        contenu.Write("contenu", 7);
        valeur(vStream), f->WriteStream(&contenu);
        valeur(vEnumeration), f->Write(cfVert);
        valeur(vSemaines), f->Write(fiche.Semaines);
        valeur(vOctets), f->Write(std::vector<uint8_t>{1, 2, 3});
        valeur(vEntiers), f->Write(std::vector<int32_t>{-1, 0, 1});
        valeur(vChaines), f->Write(std::vector<String>{u"un", u"", u"trois"});
        valeur(vTableaux), f->Write(std::vector<std::vector<TypeSemaines>>{{TypeSemaines{3}}, {}});
        valeur(vReels), f->Write(std::vector<long double>{0.5L, -1.0L});
        const std::vector<int64_t> monnaies(3);
        valeur(vMonnaies), f->Write(&monnaies, &kTableauCurrency);
        valeur(vDomaine), EcrireDomaine(*f, domaine);
        valeur(vChaineCourte), TBaseSerialiseur::SerialiserShortString(mSerialise, courte.data(), f.get());
        valeur(vFiche), EcrireEnregistrement(*f, fiche);
        valeur(vGroupe), EcrireEnregistrement(*f, groupe);
        valeur(vSection), f->BeginWriteSection(u"S"), f->WriteInteger(5), f->EndWriteSection();
        TBytes octets = Contenu(flux);
        octets.insert(octets.begin(), ChoixFormateur(avecTaille, strict, encodage));
        AGraines.push_back({"valeurs-" + std::to_string(choix), octets});
    }
}
