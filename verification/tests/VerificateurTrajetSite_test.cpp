// Journeys between sites and follow-up entries of internships: a journey from a site to itself
// is deleted, an unknown letter template forgotten; the sound rows stay as they were.

#include "verification/tables/VerificateurSuiviStage.h"
#include "verification/tables/VerificateurTrajetSite.h"
#include "verification/tests/BaseServicesEssai.h"

#include "foundation/rtl/Format.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_TrajetSite.h"

#include <gtest/gtest.h>

namespace verificateur_trajet_site_test {

template <class T, class X>
uint32_t EcrireSansControle(X* ATable, T ARecord) {
    ARecord.Ident = ATable->ProchainIdent();
    const uint32_t n = ATable->CreerArticleSansControle(ARecord);
    EXPECT_NE(n, 0u);
    return n;
}

uint32_t Site(TBaseServicesEssai& B, const String& ANom) {
    TypeSite s{};
    B.Base()->XiSite()->RemplirArticleDefaut(s);
    s.Nom = ANom;
    return EcrireSansControle(B.Base()->XiSite(), s);
}


TEST(VerificateurTrajetSite, AJourneyFromASiteToItselfIsDeleted) {
    TBaseServicesEssai B;
    TXiTrajetSite* t = B.Base()->XiTrajetSite();
    const uint32_t nord = Site(B, u"Nord"), sud = Site(B, u"Sud");
    const uint32_t sain = EcrireSansControle(t, TypeTrajetSite{0, nord, sud, {}});
    EXPECT_EQ(B.Verifier<TVerificateurTrajetSite>(t, false), u"");
    const uint32_t boucle = EcrireSansControle(t, TypeTrajetSite{0, sud, sud, {}});
    B.Couple.Enregistrer(); // the rows written past the checks are in the file before the repair
    const std::string octets = B.OctetsFichier();
    EXPECT_EQ(B.Verifier<TVerificateurTrajetSite>(t, false),
              Format(u"NumeroSiteA et NumeroSiteB identiques (Table TXiTrajetSite ArticleNumero %d)", boucle));
    EXPECT_EQ(B.OctetsFichier(), octets) << "a check writes nothing";
    B.Verifier<TVerificateurTrajetSite>(t, true);
    EXPECT_FALSE(t->Existe(boucle));
    EXPECT_TRUE(t->Existe(sain));
    EXPECT_EQ(B.Verifier<TVerificateurTrajetSite>(t, false), u"");
    auto relue = B.Relire();
    EXPECT_FALSE(relue->BaseXi->XiTrajetSite()->Existe(boucle)) << "replayed from the journal";
    EXPECT_TRUE(relue->BaseXi->XiTrajetSite()->Existe(sain));
}

// Letter templates a follow-up may name: none, the free letter or one of the table; the rule
// stands behind the table's own reference check.
TEST(VerificateurSuiviStage, NoLetterTheFreeLetterOrAKnownTemplatePassAnyOtherIsForgotten) {
    TBaseServicesEssai B;
    TypeLettreTypeCP l{};
    B.Base()->XiLettreType()->RemplirArticleDefaut(l);
    l.Libelle = u"Convocation";
    const uint32_t lettre = EcrireSansControle(B.Base()->XiLettreType(), l);
    TypeStage s{};
    B.Base()->XiStage()->RemplirArticleDefaut(s);
    const uint32_t stage = EcrireSansControle(B.Base()->XiStage(), s);
    TypeObjetDossier o{};
    B.Base()->XiObjetDossier()->RemplirArticleDefaut(o);
    o.Libelle = u"Convention";
    const uint32_t objet = EcrireSansControle(B.Base()->XiObjetDossier(), o);
    TXiSuiviStage* t = B.Base()->XiSuiviStage();
    const auto suivi = [&](uint32_t ALettre) {
        TypeSuiviStage r{};
        t->RemplirArticleDefaut(r);
        r.NumeroStage = stage;
        r.NumeroObjetDossier = objet;
        r.NumeroLettreType = ALettre;
        return EcrireSansControle(t, r);
    };
    TVerificateurLettreTypeDeSuiviStage regle;
    regle.Init(B.Base(), t);
    const auto tester = [&](uint32_t ANumero) {
        ComPtr<TOptionsVerificationArticle> options(new TOptionsVerificationArticle(TypeOptionsVerification{}));
        ComPtr<IErreur> erreur;
        regle.Tester(ANumero, *options, erreur);
        String texte;
        if (erreur) erreur->GetLibelle(texte);
        return texte;
    };
    for (uint32_t n : {suivi(0), suivi(cLettreTypeLibreSuiviStage), suivi(lettre)}) EXPECT_EQ(tester(n), u"") << n;
    EXPECT_EQ(B.Verifier<TVerificateurSuiviStage>(t, false), u"");

    const uint32_t inconnue = suivi(999);
    EXPECT_EQ(tester(inconnue), Format(u"NumeroLettreType incorrect (Table TXiSuiviStage ArticleNumero %d)", inconnue));
    TypeSuiviStage copie = B.Lire<TypeSuiviStage>(t, inconnue);
    regle.CorrigerArticle(&copie);
    EXPECT_EQ(copie.NumeroLettreType, 0u);
}

} // namespace verificateur_trajet_site_test
