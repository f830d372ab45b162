// A record whose texts are compact travels as its twin with String fields, and a record holding a
// shared record as its twin holding it whole: same descriptor, same memory size in the 32-bit
// layout, same value bytes.

#include "foundation/rtl/RecordPartage.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/tests/Octets.h"
#include "transport/invocation/SerialisateursParametres.h"

#include <gtest/gtest.h>

struct TypeFicheCompacteEssai {
    int32_t Numero;
    TTexteCompact Nom;
    uint8_t Rang;
    TTexteCompact Vide;
};
TLX_RECORD(TypeFicheCompacteEssai, Numero, Nom, Rang, Vide)

struct TypeFicheLongueEssai {
    int32_t Numero;
    String Nom;
    uint8_t Rang;
    String Vide;
};
TLX_RECORD(TypeFicheLongueEssai, Numero, Nom, Rang, Vide)

struct TypeFichePartageeEssai {
    uint8_t Rang;
    TRecordPartage<TypeFicheCompacteEssai> Fiche;
    int32_t Fin;
};
TLX_RECORD(TypeFichePartageeEssai, Rang, Fiche, Fin)
bool operator==(const TypeFicheCompacteEssai& A, const TypeFicheCompacteEssai& B) {
    return A.Numero == B.Numero && A.Nom == B.Nom && A.Rang == B.Rang && A.Vide == B.Vide;
}
size_t HachageRecordPartage(const TypeFicheCompacteEssai& AFiche) {
    return CombinerHachage(AFiche.Nom.Hachage(), size_t(AFiche.Numero));
}

struct TypeFicheEntiereEssai {
    uint8_t Rang;
    TypeFicheLongueEssai Fiche;
    int32_t Fin;
};
TLX_RECORD(TypeFicheEntiereEssai, Rang, Fiche, Fin)

namespace {

TBytes DescripteurParametreTexteCompact(ISerialisateurParametre* ASerialisateur) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    f.WriteObject(dynamic_cast<TObject*>(ASerialisateur), &TFSComplet::ClassInfo);
    return Contenu(flux);
}

// The value written by the serialiser as a record field list (the declaration layer gives the
// container its C++ type; here the value is the caller's).
TBytes ValeurParametreTexteCompact(ISerialisateurParametre* ASerialisateur, const void* AValeur) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    dynamic_cast<TSerialisateurParametre&>(*ASerialisateur).EcrireValeur(AValeur, &f, false);
    return Contenu(flux);
}

TEST(TexteCompactParametre, TravelsAsItsStringTwin) {
    ComPtr<ISerialisateurParametre> compact = CreerSerialisateurDeType(TypeInfo<TypeFicheCompacteEssai>());
    ComPtr<ISerialisateurParametre> longue = CreerSerialisateurDeType(TypeInfo<TypeFicheLongueEssai>());
    EXPECT_EQ(compact->TailleMemoire(), longue->TailleMemoire());
    EXPECT_EQ(DescripteurParametreTexteCompact(compact.get()), DescripteurParametreTexteCompact(longue.get()));

    const TypeFicheLongueEssai fiche{-2, u"Zoé \u20AC", 7, u""};
    const TBytes octets = ValeurParametreTexteCompact(longue.get(), &fiche);
    const TypeFicheCompacteEssai compacte{-2, fiche.Nom, 7, {}};
    EXPECT_EQ(ValeurParametreTexteCompact(compact.get(), &compacte), octets);

    // Read back over a value that held other texts; copied; emptied.
    TypeFicheCompacteEssai lue{0, u"ancien", 0, u"ancien"};
    TPointerStream lecture(octets.data(), int64_t(octets.size()));
    TBinaryFormatter f(nullptr, true, &lecture, false);
    dynamic_cast<TSerialisateurParametre&>(*compact).LireValeur(&lue, &f, false);
    EXPECT_EQ(lue.Numero, -2);
    EXPECT_EQ(lue.Nom.Texte(), fiche.Nom);
    EXPECT_EQ(lue.Rang, 7);
    EXPECT_TRUE(lue.Vide.empty());
    TypeFicheCompacteEssai copie{};
    compact->CopierMemoire(&lue, &copie, true);
    EXPECT_EQ(copie.Nom.Texte(), fiche.Nom);
    compact->ReinitialiserMemoire(&lue, true);
    EXPECT_TRUE(lue.Nom.empty());
}

} // namespace

namespace {

TEST(TexteCompactParametre, ASharedRecordTravelsAsTheRecordItStandsFor) {
    ComPtr<ISerialisateurParametre> partagee = CreerSerialisateurDeType(TypeInfo<TypeFichePartageeEssai>());
    ComPtr<ISerialisateurParametre> entiere = CreerSerialisateurDeType(TypeInfo<TypeFicheEntiereEssai>());
    EXPECT_EQ(partagee->TailleMemoire(), entiere->TailleMemoire());
    EXPECT_EQ(DescripteurParametreTexteCompact(partagee.get()), DescripteurParametreTexteCompact(entiere.get()));

    const TypeFicheEntiereEssai fiche{3, {-2, u"Zoé \u20AC", 7, u""}, 9};
    const TBytes octets = ValeurParametreTexteCompact(entiere.get(), &fiche);
    const TypeFichePartageeEssai partage{3, TypeFicheCompacteEssai{-2, fiche.Fiche.Nom, 7, {}}, 9};
    EXPECT_EQ(ValeurParametreTexteCompact(partagee.get(), &partage), octets);

    // Read back over a value that held another; copied; emptied.
    TypeFichePartageeEssai lue{0, TypeFicheCompacteEssai{1, u"ancien", 2, u"ancien"}, 0};
    TPointerStream lecture(octets.data(), int64_t(octets.size()));
    TBinaryFormatter f(nullptr, true, &lecture, false);
    dynamic_cast<TSerialisateurParametre&>(*partagee).LireValeur(&lue, &f, false);
    EXPECT_EQ(lue.Rang, 3);
    EXPECT_EQ(lue.Fin, 9);
    EXPECT_TRUE(lue.Fiche == partage.Fiche);
    EXPECT_EQ(lue.Fiche->Nom.Texte(), fiche.Fiche.Nom);
    EXPECT_TRUE(lue.Fiche->Vide.empty());
    TypeFichePartageeEssai copie{};
    partagee->CopierMemoire(&lue, &copie, true);
    EXPECT_TRUE(copie.Fiche == partage.Fiche);
    partagee->ReinitialiserMemoire(&lue, true);
    EXPECT_TRUE(lue.Fiche == TRecordPartage<TypeFicheCompacteEssai>());
    ComPtr<ISerialisateurParametre> copieSerialisateur = dynamic_cast<TSerialisateurParametre&>(*partagee).Dupliquer();
    EXPECT_EQ(DescripteurParametreTexteCompact(copieSerialisateur.get()), DescripteurParametreTexteCompact(entiere.get()));
}

} // namespace
