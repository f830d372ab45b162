// The change of school year of a pupil who changed class during the year just ended, through the
// data server: his memberships are carried without his schooling, and on every day of the new
// year he is in one class only, the one he was in at the same point of the old year.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/pupils/ServiceEleve.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using namespace essai_serveur;

class ChangementAnneeEleveDeplaceServeur : public ServeurPersonnesEssai {
protected:
    uint32_t NouvelleClasse(const String& ANom) {
        TypeClasse c{};
        B.Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.Ident = B.Base()->XiClasse()->ProchainIdent();
        return B.Base()->XiClasse()->CreerArticleSansControle(c);
    }
    void Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut, double AFin) {
        TypeRelationRessourceEleve l{0, AGenre, ARessource, AEleve, TDateTime(ADebut), TDateTime(AFin)};
        l.Ident = B.Base()->XiRelationRessourceEleve()->ProchainIdent();
        B.Base()->XiRelationRessourceEleve()->CreerArticleSansControle(l);
    }
    using Ligne = std::tuple<uint32_t, double, double>;
    std::vector<Ligne> LignesDe(uint32_t AEleve, TypeGenreRessource AGenre) {
        std::vector<Ligne> lignes;
        for (const auto& l : B.Base()->XiRelationRessourceEleve()->RelationsDeLEleve(AEleve))
            if (l.GenreRessource == AGenre) lignes.emplace_back(l.NumeroRessource, l.DateDebut, l.DateFin);
        std::sort(lignes.begin(), lignes.end(),
                  [](const Ligne& a, const Ligne& b) { return std::get<1>(a) < std::get<1>(b); });
        return lignes;
    }
};

} // namespace

// A move to another class up to the year's end leaves the old class's row after the year's last
// day (the engine keeps what lay beyond the dates moved): that row stays after the new year's
// last day, not over the new year beside the class he moved to.
TEST_F(ChangementAnneeEleveDeplaceServeur, APupilMovedDuringTheYearIsInOneClassADayOfTheNewYear) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();
    const double p = annee->PremiereDate(), d = annee->DerniereDate();
    const double ancienneP = p - 364, ancienneD = d - 364, o = DateFinOuverte;
    uint32_t ident = 0;
    eleves->Creer(u"Martin", u"Léo", TDateTime(40000), ident);
    const uint32_t eleve = B.Eleves()->NumeroDeIdent(ident);
    const uint32_t a = NouvelleClasse(u"6A"), c = NouvelleClasse(u"6B");
    // Moved from 6A to 6B on the 100th day, up to the year's end.
    Inscrire(eleve, Classe, a, ancienneP, ancienneP + 99);
    Inscrire(eleve, Classe, c, ancienneP + 100, ancienneD);
    Inscrire(eleve, Classe, a, ancienneD + 1, o);

    eleves->TtSurChangementAnneeScolaire(ident, true, false, false, false, false, TDateTime(ancienneP),
                                         TDateTime(ancienneD));
    EXPECT_EQ(LignesDe(eleve, Classe), (std::vector<Ligne>{{a, p, p + 99}, {c, p + 100, d}, {a, d + 1, o}}));
}
