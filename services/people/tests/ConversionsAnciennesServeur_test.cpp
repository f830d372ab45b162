// What the converters of older bases write through a base's services, on a base in service: a
// converted row changes what the converter gives it and nothing else.

#include "data/settings/ParametresBrv_Annee.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/ServeurServicesEssai.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The base with the server's whole list of services, which the converters reach through the
// older bases' conversion operations.
struct TBaseConversionsEssai : TBasePersonnesEssai {
    TBaseConversionsEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
};

class ConversionsAnciennesServeur : public essai_services::TServeurBaseEssai<TBaseConversionsEssai> {};

} // namespace

// The photo an older base kept as a loose file is given to its pupil as the base is read: the
// pupil's exit, his class and his marks are those the base held, also when a mark lies after
// the exit (an absence on a test of the week after he left, a mark typed on a later test).
TEST_F(ConversionsAnciennesServeur, APupilsPhotoLeavesHisExitClassAndMarksAsTheBaseHeldThem) {
    IOperationsConversionsAnciennes* operations = OperationsConversionsAnciennes();
    ASSERT_NE(operations, nullptr);
    TBaseXiBrv* b = B.Base();
    const double p = b->ParametresAnnee()->PremiereDate();
    TypeClasse c{};
    b->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"6A";
    c.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t classe = b->XiClasse()->CreerArticleSansControle(c);
    // Each pupil in the class and gone on day 10 of the year, with a mark on a test of day 20.
    const auto eleve = [&](const String& ANom, uint16_t ANote) {
        TypeEleve e{};
        B.Eleves()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Prenom = u"Léa";
        e.Ident = B.Eleves()->ProchainIdent();
        e.DateSortieEtablissement = TDateTime(p + 10);
        const uint32_t numero = B.Eleves()->CreerArticleSansControle(e);
        TypeRelationRessourceEleve lien{0, Classe, classe, numero, TDateTime(p), TDateTime(p + 10)};
        lien.Ident = b->XiRelationRessourceEleve()->ProchainIdent();
        b->XiRelationRessourceEleve()->CreerArticleSansControle(lien);
        TypeDevoir d{};
        b->XiDevoir()->RemplirArticleDefaut(d);
        d.Ident = b->XiDevoir()->ProchainIdent();
        d.DateDevoir = TDateTime(p + 20);
        TypeNoteDEleve n{0, ANote, numero, b->XiDevoir()->CreerArticleSansControle(d)};
        n.Ident = b->XiNoteDEleve()->ProchainIdent();
        b->XiNoteDEleve()->CreerArticleSansControle(n);
        return numero;
    };
    const uint32_t absente = eleve(u"Absente", NoteAbsent);
    const uint32_t notee = eleve(u"Notée", 1200);
    const auto liens = [&](uint32_t AEleve) {
        std::vector<std::pair<double, double>> dates;
        TXiRelationRessourceEleve* t = b->XiRelationRessourceEleve();
        const TDateTime debut(0), fin(DateFinOuverte);
        for (uint32_t n : t->NumerosRelationsDeLEleveSurPeriode(AEleve, Classe, debut, fin)) {
            TypeRelationRessourceEleve l{};
            t->LireArticle(n, l);
            dates.emplace_back(double(l.DateDebut), double(l.DateFin));
        }
        return dates;
    };
    const std::vector<std::pair<double, double>> dansLaClasse{{p, p + 10}};

    for (uint32_t numero : {absente, notee}) {
        SCOPED_TRACE(ToUtf8(B.Eleve(numero).Nom));
        TypeFichierExterne f{};
        b->XiFichierExterne()->RemplirArticleDefaut(f);
        f.Ident = b->XiFichierExterne()->ProchainIdent();
        f.Genre = 10;
        f.CheminRelatif = u"ELEVES\\" + FromUtf8(std::to_string(B.Eleve(numero).Ident)) + u".jpg";
        const uint32_t photo = b->XiFichierExterne()->CreerArticleSansControle(f);
        TypeEleve e = B.Eleve(numero);
        e.NumeroFichierExternePhoto = photo;
        ASSERT_TRUE(operations->ModifierEleve(b, numero, e));

        const TypeEleve lu = B.Eleve(numero);
        EXPECT_EQ(lu.NumeroFichierExternePhoto, photo);
        EXPECT_EQ(double(lu.DateSortieEtablissement), p + 10);
        EXPECT_EQ(liens(numero), dansLaClasse);
        EXPECT_EQ(b->XiNoteDEleve()->NotesDeLEleve(numero).size(), 1u);
    }
}
