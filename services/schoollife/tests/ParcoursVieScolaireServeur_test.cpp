// A school-life office's morning on one base behind the data server, called by a logged-in client
// over real loopback connections: a grid entry of absences for three pupils, a lateness entry, an
// exclusion click, a punishment with its schedule and incident file, a sanction given a precedent
// and a punishment nature's deletion with its punishments follow one another, each one commit the
// other logged-in client receives, and a copy of the base file replays them all to the same tables.

#include "services/schoollife/tests/SanctionsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The sanctions' base with the real incident files.
struct TBaseParcoursVieScolaireEssai : TBaseSanctionsEssai {
    TBaseParcoursVieScolaireEssai() : TBaseSanctionsEssai(true) {}
};

class ParcoursVieScolaireServeur : public essai_services::TServeurBaseEssai<TBaseParcoursVieScolaireEssai> {
protected:
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }

    // The idents of a table's rows, sorted: two bases hold the same rows when these match.
    template <class TTable>
    static std::vector<uint32_t> Idents(TTable* ATable) {
        std::vector<uint32_t> r;
        for (uint32_t n : ATable->TousLesNumeros()) r.push_back(ATable->IdentDeNumero(n));
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(ParcoursVieScolaireServeur, AMorningsStepsAreOneCommitEachReceivedAndReplayedToTheSameTables) {
    TBaseXiBrv* X = B.Base();
    const uint32_t malade = B.MotifAbsence(u"Malade"), famille = B.MotifAbsence(u"Famille");
    const uint32_t bus = B.MotifRetard(u"Bus");
    const uint32_t violence = B.NouvelObjetDossier(u"Violence", true);
    const uint32_t retenue = B.NaturePunition(u"Retenue du soir");
    const uint32_t exclusionJour =
        B.NatureSanction(u"Exclusion au jour", GS_ExclusionTemporaireEtablissement);
    const uint32_t exacte = B.NouvelEleve(u"Exacte"), ouverte = B.NouvelEleve(u"Ouverte"),
                   libre = B.NouvelEleve(u"Libre");
    for (uint32_t e : {exacte, ouverte, libre}) B.MangeurDeToutRepas(e);
    // Today, Wednesday of week 7, its first two slots: the clock is at the third, so the entry lies
    // inside an open absence, whose end is the last worked place before now.
    const uint32_t debut = Pl(7, 2, 0), fin = Pl(7, 2, 1);
    B.Absence(exacte, debut, fin, malade);
    B.Absence(ouverte, Pl(7, 0, 0), PlaceFinOuverte, malade);
    // An earlier exclusion of two days, one of them suspended, and an earlier punishment of the
    // nature deleted at the end.
    const double D = double(EncodeDate(2025, 11, 3)); // a Monday after the clock
    const uint32_t precedente =
        B.Sanction(libre, exclusionJour, EncodeDate(2025, 10, 6), EncodeDate(2025, 10, 7));
    B.Service<IServiceSanction>()->ModifierDureeSursis(precedente, 1);
    const uint32_t anciennePunition = B.Punition(ouverte, retenue);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    uintmax_t taille = TailleBase();
    // Each step: exactly one commit received by the other client, and journaled.
    auto unCommit = [&](const char* AEtape) {
        SCOPED_TRACE(AEtape);
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << "no second commit";
        EXPECT_GT(TailleBase(), taille) << "journaled";
        EXPECT_FALSE(X->EnTransaction());
        vues = Notifications(autre);
        taille = TailleBase();
    };
    using TAbsences = std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>;

    // 1. The grid entry: one absence changed, one cut around the entry, one created with its
    // follow-up.
    const uint32_t eleves[] = {exacte, ouverte, libre};
    Distant<IServiceAbsenceEleve>(auteur)->GererSaisiePourLesEleves(eleves, debut, fin, famille, false, false,
                                                                    0);
    unCommit("grid entry");
    EXPECT_EQ(B.Absences(exacte), (TAbsences{{debut, fin, famille}})) << "its reason changed";
    const TAbsences coupee = B.Absences(ouverte);
    ASSERT_EQ(coupee.size(), 3u);
    EXPECT_EQ(coupee[0], std::make_tuple(Pl(7, 0, 0), Pl(7, 1, 9), malade)) << "the part before the entry";
    EXPECT_EQ(coupee[1], std::make_tuple(debut, fin, famille));
    EXPECT_EQ(coupee[2], std::make_tuple(fin + 1, PlaceFinOuverte, malade)) << "its open remainder kept";
    EXPECT_EQ(B.Absences(libre), (TAbsences{{debut, fin, famille}}));
    const uint32_t nouvelle = X->XiAbsenceEleve()->AbsencesDEleve(libre).front();
    EXPECT_EQ(B.SuivisDe(nouvelle, GAR_Absence), 1u);

    // 2. A lateness entry on Tuesday.
    Distant<IServiceRetard>(auteur)->GererPourLesEleves(std::span<const uint32_t>(&libre, 1), Pl(7, 1, 0),
                                                        bus, 10, 0);
    unCommit("lateness");
    const uint32_t retard = X->XiRetard()->RetardDEleveALaPlace(libre, Pl(7, 1, 0));
    ASSERT_NE(retard, 0u);
    EXPECT_EQ(B.SuivisDe(retard, GAR_Retard), 1u);

    // 3. An exclusion click on Tuesday's second slot.
    const uint32_t exclusionCours = X->XiNaturePunition()->NatureExclusionCours();
    Distant<IServicePunition>(auteur)->GererExclusionDeCoursPourLesEleves(
        std::span<const uint32_t>(&exacte, 1), Pl(7, 1, 1), 0, violence, 0, false);
    unCommit("exclusion click");
    const std::vector<uint32_t> exclusions = X->XiPunition()->PunitionsDEleve(exacte);
    ASSERT_EQ(exclusions.size(), 1u);
    const TypePunition exclue = X->XiPunition()->GetArticleExistant(exclusions[0])->Contenu();
    EXPECT_EQ(exclue.NumeroNaturePunition, exclusionCours);
    EXPECT_EQ(exclue.PlaceDemandee, Pl(7, 1, 1));

    // 4. A two-hour detention with its schedule and, its object asking for one, its incident file.
    TypePunition p{};
    X->XiPunition()->RemplirArticleDefaut(p);
    p.NumeroEleve = libre;
    p.NumeroNaturePunition = retenue;
    p.PlaceDemandee = Pl(7, 3, 8);
    p.DureePunition = 120;
    p.NumeroObjetDossier = violence;
    uint32_t punition = 0;
    Distant<IServicePunition>(auteur)->CreerSurModele(p, false, 0, punition);
    unCommit("punishment");
    ASSERT_TRUE(X->XiPunition()->Existe(punition));
    const std::vector<uint32_t> programmations =
        X->XiProgrammationPunition()->ProgrammationsDePunition(punition);
    ASSERT_EQ(programmations.size(), 1u);
    const std::vector<uint32_t> elements =
        X->XiElementDossier()->ElementsVersEnregistrement(GE_Punition, punition);
    ASSERT_EQ(elements.size(), 1u) << "its file";
    TypeElementDossier element{};
    X->XiElementDossier()->LireArticle(elements[0], element);
    const uint32_t dossier = element.NumeroDossier;
    EXPECT_EQ(X->XiDossier()->GetArticleExistant(dossier)->Contenu().NumeroEleve, libre);

    // 5. A three-day exclusion, then its precedent: the suspended day revoked lengthens it and the
    // pupil's meals of its days are taken away.
    TypeSanction s{};
    X->XiSanction()->RemplirArticleDefaut(s);
    s.NumeroEleve = libre;
    s.NumeroNatureSanction = exclusionJour;
    s.NumeroObjetDossier = B.ObjetDossier;
    s.DateDebut = TDateTime(D);
    s.DateFin = TDateTime(D + 2);
    uint32_t sanction = 0;
    Distant<IServiceSanction>(auteur)->Creer(s, sanction);
    unCommit("sanction");
    ASSERT_TRUE(X->XiSanction()->Existe(sanction));
    EXPECT_FALSE(X->XiAbsenceRepas()->EstRepasPrevuAbsent(libre, RepasMidi, TDateTime(D + 3)));
    uint32_t lien = 0;
    Distant<IServiceRelationSanctionSanctionsPrecedentes>(auteur)->Creer(sanction, precedente, lien);
    unCommit("precedent");
    EXPECT_EQ(B.LigneSanction(precedente).Sursis, GSU_SursisLeve);
    EXPECT_EQ(double(B.LigneSanction(sanction).DateFin), D + 3) << "lengthened by the revoked day";
    for (double j = D; j <= D + 3; ++j) {
        EXPECT_TRUE(X->XiAbsenceRepas()->EstRepasPrevuAbsent(libre, RepasMidi, TDateTime(j))) << j - D;
        EXPECT_TRUE(X->XiAbsenceRepas()->EstRepasPrevuAbsent(libre, RepasSoir, TDateTime(j)) || j == D + 2)
            << j - D;
    }
    EXPECT_FALSE(X->XiAbsenceRepas()->EstRepasPrevuAbsent(libre, RepasMidi, TDateTime(D + 4)));

    // 6. The detention's nature deleted with its punishments, their schedule and the file.
    Distant<IServiceNaturePunition>(auteur)->Supprimer(retenue);
    unCommit("nature deletion");
    EXPECT_FALSE(X->XiNaturePunition()->Existe(retenue));
    EXPECT_FALSE(X->XiPunition()->Existe(punition));
    EXPECT_FALSE(X->XiPunition()->Existe(anciennePunition));
    EXPECT_FALSE(X->XiProgrammationPunition()->Existe(programmations[0]));
    EXPECT_FALSE(X->XiElementDossier()->Existe(elements[0]));
    EXPECT_FALSE(X->XiDossier()->Existe(dossier)) << "the file held nothing else";
    EXPECT_TRUE(X->XiPunition()->Existe(exclusions[0])) << "the exclusion is of another nature";

    // The restart: the base file with its journal holds every step.
    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(Idents(r->XiAbsenceEleve()), Idents(X->XiAbsenceEleve()));
    EXPECT_EQ(Idents(r->XiSuiviAbsenceRetard()), Idents(X->XiSuiviAbsenceRetard()));
    EXPECT_EQ(Idents(r->XiAbsenceRepas()), Idents(X->XiAbsenceRepas()));
    EXPECT_EQ(Idents(r->XiRetard()), Idents(X->XiRetard()));
    EXPECT_EQ(Idents(r->XiPunition()), Idents(X->XiPunition()));
    EXPECT_EQ(Idents(r->XiProgrammationPunition()), Idents(X->XiProgrammationPunition()));
    EXPECT_EQ(Idents(r->XiDossier()), Idents(X->XiDossier()));
    EXPECT_EQ(Idents(r->XiElementDossier()), Idents(X->XiElementDossier()));
    EXPECT_EQ(Idents(r->XiSanction()), Idents(X->XiSanction()));
    EXPECT_EQ(Idents(r->XiRelationSanctionSanctionsPrecedentes()),
              Idents(X->XiRelationSanctionSanctionsPrecedentes()));
    EXPECT_EQ(Idents(r->XiNaturePunition()), Idents(X->XiNaturePunition()));
    const uint32_t eleveRelu = r->XiEleve()->NumeroDeIdent(X->XiEleve()->IdentDeNumero(ouverte));
    const std::vector<uint32_t> relues = r->XiAbsenceEleve()->AbsencesDEleve(eleveRelu);
    ASSERT_EQ(relues.size(), 3u);
    EXPECT_EQ(r->XiAbsenceEleve()->GetArticleExistant(relues.back())->Contenu().PlaceFin, PlaceFinOuverte);
    const uint32_t sanctionRelue = r->XiSanction()->NumeroDeIdent(X->XiSanction()->IdentDeNumero(sanction));
    ASSERT_NE(sanctionRelue, 0u);
    EXPECT_EQ(double(r->XiSanction()->GetArticleExistant(sanctionRelue)->Contenu().DateFin), D + 3);
    const uint32_t libreRelu = r->XiEleve()->NumeroDeIdent(X->XiEleve()->IdentDeNumero(libre));
    EXPECT_TRUE(r->XiAbsenceRepas()->EstRepasPrevuAbsent(libreRelu, RepasMidi, TDateTime(D + 3)));
}

} // namespace
