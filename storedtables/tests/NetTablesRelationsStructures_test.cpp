// The stored links of structures: group components against the table of their kind, in exact
// bytes and read back, and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "storedtables/tables/NetTableBrv_RelationsStructures.h"
#include "storedtables/tests/BasesRelationsStructuresEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesRelationsStructures, GroupComponentsNameTheTableOfTheirKind) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("composantes.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t groupe = relations_structures_essai::RemplirComposantesEssai(A);
    const uint32_t classe = A.XiClasse()->NumeroClasseVide();
    const uint32_t partie = A.XiPartieDeClasse()->NumeroPartieVide();
    a.Enregistrer();

    Octets contenu;
    contenu.U32(2).I32(2);
    contenu.U32(0x69547241).U32(1).U32(A.XiGroupe()->IdentDeNumero(groupe)).U32(A.XiClasse()->IdentDeNumero(classe)).U8(Classe);
    contenu.U32(0x69547241).U32(2).U32(A.XiGroupe()->IdentDeNumero(groupe));
    contenu.U32(A.XiPartieDeClasse()->IdentDeNumero(partie)).U8(PartieDivision);
    const TBytes element = TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"RELATIONGROUPECOMPOSANTE");
    EXPECT_EQ(element, TBytes(Octets()
                                  .Chaine("DATA")
                                  .Chaine("RELATIONGROUPECOMPOSANTE")
                                  .Chaine("TNetRelationGroupeComposante")
                                  .I32(int32_t(contenu.B.size()))
                                  .Bloc(contenu)));

    TCoupleBrvEssai b;
    TBaseXiBrvEssai& B = *b.BaseXi;
    b.Creer(dossier.Nom("relue.tlx"));
    const uint32_t groupeB = relations_structures_essai::GroupeComposantesEssai(B);
    ASSERT_EQ(B.XiGroupe()->IdentDeNumero(groupeB), A.XiGroupe()->IdentDeNumero(groupe));
    EXPECT_EQ(Arbre(LireSection(b, u"RELATIONGROUPECOMPOSANTE", contenu).get()), u"nil");
    TXiRelationGroupeComposante& liens = *B.XiRelationGroupeComposante();
    const TypeRelationGroupeComposante l1 = liens.GetArticleExistant(liens.NumeroDeIdent(1))->Contenu();
    const TypeRelationGroupeComposante l2 = liens.GetArticleExistant(liens.NumeroDeIdent(2))->Contenu();
    EXPECT_EQ(l1.NumeroComposante, B.XiClasse()->NumeroClasseVide());
    EXPECT_EQ(l2.NumeroComposante, B.XiPartieDeClasse()->NumeroPartieVide());
    EXPECT_EQ(l2.NumeroGroupe, groupeB);
}

TEST(NetTablesRelationsStructures, FirstVersionsAndBrokenSections) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        EXPECT_EQ(c.Net->GetNetTableParNom(u"RELATIONPARTIESDECLASSE"), nullptr);
        VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
        EXPECT_NE(c.Net->GetNetTableParNom(u"RELATIONCLASSEPREVMEF"), nullptr);
    }
    Octets parties;
    parties.U32(1).U32(1).U32(2).U8(1).U8(0);
    Octets effectifs;
    effectifs.U32(1).U32(1).U32(2).U32(30);
    struct Cas {
        const char* Nom;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"parts cut short", u"RELATIONPARTIESDECLASSE", Section({TBytes(parties.B.begin(), parties.B.end() - 1)}, true)},
        {"parts count beyond", u"RELATIONPARTIESDECLASSE", Section({parties}, true, 0x7FFFFFFF)},
        {"headcounts cut short", u"RELATIONCLASSEPREVMEF",
         Section({TBytes(effectifs.B.begin(), effectifs.B.end() - 2)}, true)},
        {"components header cut short", u"RELATIONGROUPECOMPOSANTE", TBytes{1, 0, 0}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

} // namespace
