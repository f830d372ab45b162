// The stored links of teachers and of the timetable's resources: layouts and first versions by
// product, the inspectors of the marks product's older bases, staff links to a kind of resource
// that does not exist.

#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_RelationsRessources.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class TypeNet>
TBytes OctetsRelationsRessources(const TypeNet& ARecord) {
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    TSerialiseurParametreRecord(TypeInfo<TypeNet>(), TOperationsValeur::De<TypeNet>()).Ecrire(&ARecord, &f);
    return net_essai::Contenu(flux);
}

const TClassInfo* ClasseRelationsRessources(TCoupleBrvEssai& C, const char16_t* ANom) {
    TNetXi* net = C.Net->GetNetTableParNom(ANom);
    return net ? net->ClassType() : nullptr;
}

TEST(NetTablesRelationsRessources, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Salles; // nil: not stored
        const TClassInfo* Personnel;
        const TClassInfo* Inspecteur;
        const TClassInfo* Previsionnel;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, &TNetRelationSalles::ClassInfo, nullptr, nullptr,
         &TNetRelationProfesseurPrevisionnel::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, &TNetRelationSalles::ClassInfo, nullptr, nullptr,
         &TNetRelationProfesseurPrevisionnel::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, nullptr, nullptr, &TNetRelationInspecteurDisciplineVRTAvant12_0_0::ClassInfo,
         nullptr},
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetRelationSalles::ClassInfo, nullptr,
         &TNetRelationInspecteurDiscipline::ClassInfo, nullptr},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetRelationSalles::ClassInfo, &TNetRelationPersonnelRessource::ClassInfo,
         &TNetRelationInspecteurDiscipline::ClassInfo, &TNetRelationProfesseurPrevisionnel::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONSALLES"), k.Salles);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONPERSONNELRESSOURCE"), k.Personnel);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONINSPECTEURDISCIPLINE"), k.Inspecteur);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONPROFESSEURPREVISIONNEL"), k.Previsionnel);
    }
}

// The marks product before 12 names inspectors by their agent ident: one the staff reader did
// not translate is a required reference of ident 0. A staff link to a kind of resource beyond
// the five has no resource and says so.
TEST(NetTablesRelationsRessources, UntranslatedInspectorsAndUnknownResourceKindsAreReported) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        const String erreurs = Arbre(LireSection(c, u"RELATIONINSPECTEURDISCIPLINE",
                                                 Section({OctetsRelationsRessources(
                                                             TypeNetRelationInspecteurDisciplineVRTAvant12_0_0{3, 44, 0})},
                                                         true))
                                         .get());
        EXPECT_NE(erreurs.find(u"IDENT = 0"), String::npos) << ToUtf8(erreurs);
        TXiRelationInspecteurDiscipline& liens = *c.BaseXi->XiRelationInspecteurDiscipline();
        EXPECT_EQ(liens.GetArticleExistant(liens.NumeroDeIdent(3))->Contenu().NumeroInspecteur, 0u);
    }
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    Octets lien;
    lien.U32(8).U32(0).U8(7).U32(1);
    const String erreurs = Arbre(LireSection(c, u"RELATIONPERSONNELRESSOURCE", Section({lien}, true)).get());
    EXPECT_NE(erreurs.find(u"Ressource inexistante"), String::npos) << ToUtf8(erreurs);
}

} // namespace
