// The pupils' marks verifier over a base with its services: a mark needs the pupil in a class on
// the test's day; a correcting run drops only the special marks, through the marks' service.

#include "verification/tables/VerificateurNoteDEleve.h"
#include "verification/tests/BaseServicesEssai.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServiceEleve.h"
#include "foundation/rtl/Format.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

class VerificateurNoteDEleve : public ::testing::Test {
protected:
    void SetUp() override {
        B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve);
        uint32_t classe = 0;
        B.Service<IServiceClasse>()->Creer(u"3A", false, classe);
        // In 3A for the first thirty days of the year, then gone.
        TypeRelationRessourceEleve r{};
        B.Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(r);
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        r.NumeroEleve = Eleve;
        r.DateDebut = TDateTime(Jour(0));
        r.DateFin = TDateTime(Jour(30));
        B.Base()->XiRelationRessourceEleve()->CreerArticle(r);
    }
    double Jour(int AJour) const { return double(B.Base()->ParametresAnnee()->PremiereDate()) + AJour; }
    uint32_t Devoir(double ADate) {
        TXiDevoir* t = B.Base()->XiDevoir();
        TypeDevoir d{};
        t->RemplirArticleDefaut(d);
        d.Ident = t->ProchainIdent();
        d.DateDevoir = TDateTime(ADate);
        return t->CreerArticleSansControle(d);
    }
    uint32_t Note(uint32_t ADevoir, uint16_t ANote) {
        TXiNoteDEleve* t = Notes();
        TypeNoteDEleve n{};
        t->RemplirArticleDefaut(n);
        n.Ident = t->ProchainIdent();
        n.NumeroEleve = Eleve;
        n.NumeroDevoir = ADevoir;
        n.Note = ANote;
        return t->CreerArticleSansControle(n);
    }
    TXiNoteDEleve* Notes() const { return B.Base()->XiNoteDEleve(); }
    String Message(uint32_t ADevoir, uint16_t ANote) const {
        TBaseXiBrv* b = B.Base();
        return Format(u"Vérification > L'élève %s a une note (%s) mais pas de classe à la date du devoir %s ",
                      b->RequetesVisuEleve()->LibelleEleve(Eleve, MNP_Nom_Prenom),
                      b->RequetesVisuCalculMoyenne()->TexteNote(ANote, false, true),
                      b->RequetesVisuDevoir()->DescriptionDevoir(ADevoir));
    }

    TBaseServicesEssai B;
    uint32_t Eleve = 0;
};

} // namespace

// Marks on tests inside the pupil's stay in the class (the day it ends included, a test's time of
// day ignored) pass; after it, a real mark and an absent are reported, and the correcting run
// deletes the absent only. The check changes no byte; the deletion is journaled.
TEST_F(VerificateurNoteDEleve, AMarkAfterThePupilLeftIsDeletedOnlyWhenSpecial) {
    Note(Devoir(Jour(10)), 1200);
    Note(Devoir(Jour(30) + 0.75), NoteAbsent);
    const uint32_t apres = Devoir(Jour(40));
    const uint32_t reelle = Note(apres, 1500);
    const uint32_t plusTard = Devoir(Jour(45));
    const uint32_t absent = Note(plusTard, NoteAbsent);
    const uint32_t sansDevoir = Note(apres + 1000, 800);
    B.Couple.Enregistrer();

    const String rapport = Message(apres, 1500) + u"\r\n" + Message(plusTard, NoteAbsent);
    const std::string avant = B.OctetsFichier();
    const String controle = B.Verifier<TVerificateurNoteDEleve>(Notes(), false);
    EXPECT_NE(controle.find(rapport), String::npos) << ToUtf8(controle);
    EXPECT_EQ(B.OctetsFichier(), avant);
    EXPECT_TRUE(Notes()->Existe(absent));

    B.Verifier<TVerificateurNoteDEleve>(Notes(), true);
    EXPECT_TRUE(Notes()->Existe(reelle)) << "a real mark stays";
    EXPECT_FALSE(Notes()->Existe(absent));
    EXPECT_FALSE(Notes()->Existe(sansDevoir)) << "its test is gone";
    EXPECT_EQ(B.Verifier<TVerificateurNoteDEleve>(Notes(), false), Message(apres, 1500));

    auto relue = B.Relire();
    EXPECT_FALSE(relue->BaseXi->XiNoteDEleve()->Existe(absent)) << "replayed from the journal";
    EXPECT_TRUE(relue->BaseXi->XiNoteDEleve()->Existe(reelle));
}
