// The options of a merge with windows: the sessions offered are those wholly within the open
// base's year (a council ending a day after its last date is not); the defaults choose them all
// and the absences; without a choice to make the form is not asked; a cancelled form fails the
// step; the choice made is written into the run's record.

#include "data/settings/ParametresBrv_Annee.h"
#include "merge/OptionsFusion.h"
#include "merge/ParametreTlxFusion.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <gtest/gtest.h>

namespace {

struct TDialoguesOptionsEssai : IDialoguesFusion {
    bool ChoisirOptions(const TOptionsFusionProposees& AOptions, TChoixOptionsFusion& AChoix) override {
        ++Appels;
        Vues = AOptions;
        if (Choix) AChoix = *Choix;
        return Accepter;
    }
    void AfficherRapport(const TRapportFusion&) override {}
    int Appels = 0;
    bool Accepter = true;
    std::optional<TChoixOptionsFusion> Choix;
    TOptionsFusionProposees Vues;
};

struct TOptionsEssai {
    TBaseBrvFusionEssai Source, Destination;
    uint32_t Dans = 0, Apres = 0, Rencontre = 0, RencontreApres = 0;

    TOptionsEssai() {
        TBaseXiBrv* src = Source.Base();
        const TDateTime premiere = Destination.Base()->ParametresAnnee()->PremiereDate();
        const TDateTime derniere = Destination.Base()->ParametresAnnee()->DerniereDate();
        const auto conseil = [&](const char16_t* ALibelle, TDateTime ADebut, TDateTime AFin) {
            TypeSessionConseil s{};
            src->XiSessionConseil()->RemplirArticleDefaut(s);
            s.Ident = src->XiSessionConseil()->ProchainIdent();
            s.Libelle = ALibelle;
            s.DateDebut = ADebut;
            s.DateFin = AFin;
            return src->XiSessionConseil()->CreerArticleSansControle(s);
        };
        const auto rencontre = [&](const char16_t* ALibelle, TDateTime AJour) {
            TypeSessionRencontre s{};
            src->XiSessionRencontre()->RemplirArticleDefaut(s);
            s.Ident = src->XiSessionRencontre()->ProchainIdent();
            s.Libelle = ALibelle;
            s.Jour = AJour;
            return src->XiSessionRencontre()->CreerArticleSansControle(s);
        };
        Dans = conseil(u"Conseils de juin", derniere - 5, derniere);
        Apres = conseil(u"Conseils de juillet", derniere - 5, derniere + 1);
        Rencontre = rencontre(u"Rencontres de rentrée", premiere);
        RencontreApres = rencontre(u"Rencontres d'été", derniere + 1);
    }
};

TEST(OptionsFusion, OnlySessionsWithinTheOpenBasesYearAreOfferedAndChosenByDefault) {
    TOptionsEssai e;
    TypeParametreTlxFusion record;
    record.Initialiser();
    TDialoguesOptionsEssai dialogues;
    ASSERT_TRUE(ChoisirOptionsFusion(e.Source.Base(), e.Destination.Base(), record, u"source.tlx", u"college", &dialogues));
    EXPECT_EQ(dialogues.Appels, 0) << "nothing to choose with the same years";
    EXPECT_TRUE(record.TableauSessionsConseils.Contains(e.Dans));
    EXPECT_FALSE(record.TableauSessionsConseils.Contains(e.Apres)) << "it ends a day after the year";
    EXPECT_TRUE(record.TableauSessionsRencontres.Contains(e.Rencontre)) << "the year's first day is in it";
    EXPECT_FALSE(record.TableauSessionsRencontres.Contains(e.RencontreApres));
    EXPECT_TRUE(record.AvecAbsences);
    EXPECT_TRUE(record.DomaineFusion == CDomainePlein);
}

TEST(OptionsFusion, DifferingYearsAskTheFormWhoseChoiceIsWrittenOrWhoseCancelFails) {
    TOptionsEssai e;
    TypeParametreTlxFusion record;
    record.Initialiser();
    record.ContextesFusion = contextes_fusion::AvecDatesIncompatibles(record.ContextesFusion);
    record.ContextesFusion.Include(cfAmenagements);
    TDialoguesOptionsEssai dialogues;
    TChoixOptionsFusion choix;
    choix.AvecAbsences = false;
    choix.Rencontres.Add(e.Rencontre);
    dialogues.Choix = choix;
    ASSERT_TRUE(ChoisirOptionsFusion(e.Source.Base(), e.Destination.Base(), record, u"source.tlx", u"college", &dialogues));
    ASSERT_EQ(dialogues.Appels, 1);
    EXPECT_EQ(dialogues.Vues.Conseils.size(), 1u);
    EXPECT_EQ(dialogues.Vues.Rencontres.size(), 1u);
    EXPECT_TRUE(dialogues.Vues.Contextes.DatesIncompatibles);
    EXPECT_EQ(dialogues.Vues.NomDestination, u"college");
    EXPECT_FALSE(record.AvecAbsences);
    EXPECT_EQ(record.TableauSessionsConseils.Count(), 0) << "exactly the sessions ticked";
    EXPECT_TRUE(record.TableauSessionsRencontres.Contains(e.Rencontre));

    dialogues.Accepter = false;
    EXPECT_FALSE(ChoisirOptionsFusion(e.Source.Base(), e.Destination.Base(), record, u"source.tlx", u"college", &dialogues));
}

} // namespace
