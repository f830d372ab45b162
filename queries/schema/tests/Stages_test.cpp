// The tables of internships and companies in a new base: the person genres that name tutors
// and companies, the protected kinds with their default, the integrity checks, the label
// recogniser, the tolerant search of tutors and the orders of dates and ranks.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/internships/TableBrv_AvisOrientation.h"
#include "tables/internships/TableBrv_CommentaireOrientation.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/internships/TableBrv_SujetDeStage.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosStages = std::vector<uint32_t>;

class Stages : public ::testing::Test, public TSchemaEssai {
protected:
    Stages() : TSchemaEssai(u"stage") {}

    uint32_t Classe(const String& ANom) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes;
        B->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = B->XiContraintesClasse()->CreerArticle(contraintes);
        return B->XiClasse()->CreerArticle(c);
    }
    uint32_t Groupe(const String& ANom) {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = ANom;
        g.NomVarenta = ANom;
        return B->XiGroupe()->CreerArticle(g);
    }
    uint32_t Entreprise(const String& ARaisonSociale) {
        TypeEntreprise e;
        B->XiEntreprise()->InitialiserArticle(&e);
        e.RaisonSociale = ARaisonSociale;
        return B->XiEntreprise()->CreerArticle(e);
    }
    TypeMaitreDeStage MaitreDeStageParDefaut(uint32_t AEntreprise, const String& ANom,
                                             const String& APrenoms) {
        TypeMaitreDeStage m;
        B->XiMaitreDeStage()->InitialiserArticle(&m);
        m.NumeroEntreprise = AEntreprise;
        m.Nom = ANom;
        m.Prenoms = APrenoms;
        m.NumeroAuthentifiant = Login(GConnex_MaitresStages, GAut_Brivel);
        m.NumeroAuthentifiantENT = Login(GConnex_MaitresStages, GAut_ENT);
        return m;
    }
    uint32_t MaitreDeStage(uint32_t AEntreprise, const String& ANom, const String& APrenoms,
                           bool AResponsable = false) {
        TypeMaitreDeStage m = MaitreDeStageParDefaut(AEntreprise, ANom, APrenoms);
        m.EstResponsableEntreprise = AResponsable;
        m.EstMaitreDeStage = !AResponsable;
        return B->XiMaitreDeStage()->CreerArticle(m);
    }
    uint32_t Sujet(const String& ALibelle) {
        TypeSujetDeStage s{0, ALibelle};
        return B->XiSujetDeStage()->CreerArticle(s);
    }
    uint32_t Session(const String& ALibelle) {
        TypeSessionDeStage s;
        B->XiSessionDeStage()->InitialiserArticle(&s);
        s.Libelle = ALibelle;
        return B->XiSessionDeStage()->CreerArticle(s);
    }
    uint32_t Stage(uint32_t AEleve, uint32_t AEntreprise, uint32_t ASujet, uint32_t ASession = 0) {
        TypeStage s;
        B->XiStage()->InitialiserArticle(&s);
        s.NumeroEleve = AEleve;
        s.NumeroEntreprise = AEntreprise;
        s.NumeroSujetDeStage = ASujet;
        s.NumeroSessionDeStage = ASession;
        return B->XiStage()->CreerArticle(s);
    }
    // A stage of its own pupil, company and topic.
    uint32_t StageComplet() {
        const int32_t n = ++FStages;
        return Stage(Eleve(Format(u"Eleve%d", n)), Entreprise(Format(u"Entreprise%d", n)),
                     Sujet(Format(u"Sujet%d", n)));
    }
    uint32_t Objet(const String& ALibelle) {
        TypeObjetDossier o;
        B->XiObjetDossier()->InitialiserArticle(&o);
        o.Libelle = ALibelle;
        return B->XiObjetDossier()->CreerArticle(o);
    }
    uint32_t Suivi(uint32_t AStage, uint32_t AObjet, TDateTime ADate,
                   TypeGenreIndividu AGenre = tGI_Administratif, uint32_t AIndividu = 0, uint32_t ALettreType = 0) {
        TypeSuiviStage s;
        B->XiSuiviStage()->InitialiserArticle(&s);
        s.NumeroStage = AStage;
        s.NumeroObjetDossier = AObjet;
        s.Date = ADate;
        s.GenreIndividu = AGenre;
        s.NumeroIndividu = AIndividu;
        s.NumeroLettreType = ALettreType;
        return B->XiSuiviStage()->CreerArticle(s);
    }
    uint32_t LienRessource(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationSessionDeStageRessource r{0, ASession, AGenre, ARessource};
        return B->XiRelationSessionDeStageRessource()->CreerArticle(r);
    }

    int32_t FStages = 0;
};

TEST_F(Stages, PersonGenresNameTutorsAndCompanies) {
    TAssocParGenreValeurEtTable* assoc = B->AssocGenre();
    const struct {
        const char* Cas;
        TXiClientServeur_* Table;
        TXiClientServeur_* Attendue;
    } cas[] = {
        {"letter to a tutor", assoc->TableDuGenre(TypeInfo<TypeGenreIndividuMessage>(), GIM_MaitreDeStage),
         B->XiMaitreDeStage()},
        {"letter to a company's head",
         assoc->TableDuGenre(TypeInfo<TypeGenreIndividuMessage>(), GIM_RespEntreprise), B->XiEntreprise()},
        {"company web space", assoc->TableDuGenre(TypeInfo<TypeGenreEspace>(), Espace_Entreprise),
         B->XiMaitreDeStage()},
        {"tutors' public",
         assoc->TableDuGenre(TypeInfo<TypeGenreInternetPublic>(), InternetPublic_MaitreDeStage),
         B->XiMaitreDeStage()},
        {"administration in a follow-up",
         assoc->TableDuGenre(TypeInfo<TypeGenreIndividu>(), tGI_Administratif), nullptr},
        {"teacher in a follow-up", assoc->TableDuGenre(TypeInfo<TypeGenreIndividu>(), tGI_Professeur),
         B->XiProfesseur()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Table, c.Attendue);
    }
}

TEST_F(Stages, LettersAndWebStatisticsNowCheckTutorsAndCompanies) {
    const uint32_t entreprise = Entreprise(u"Boulangerie Martin");
    const uint32_t tuteur = MaitreDeStage(entreprise, u"Martin", u"Paul");
    auto lettre = [&](TypeGenreIndividuMessage AGenre, uint32_t ANumero) {
        TypeLettreEnvoyeeCP l;
        B->XiLettreEnvoyee()->InitialiserArticle(&l);
        l._GenreDestinataire = AGenre;
        l.NumeroDestinataire = ANumero;
        l.NomDestinataire = u"Martin";
        B->XiLettreEnvoyee()->CreerArticle(l);
    };
    auto statistique = [&](uint32_t ANumero) {
        TypeStatsUtilisateurInternet s;
        B->XiStatsUtilisateurInternet()->InitialiserArticle(&s);
        s.Espace = Espace_Entreprise;
        s.NumeroUtilisateur = ANumero;
        B->XiStatsUtilisateurInternet()->CreerArticle(s);
    };
    EXPECT_NO_THROW(lettre(GIM_MaitreDeStage, tuteur));
    EXPECT_NO_THROW(lettre(GIM_RespEntreprise, entreprise));
    EXPECT_THROW(lettre(GIM_MaitreDeStage, tuteur + 1), EExceptionReferencementInvalide);
    EXPECT_NO_THROW(statistique(tuteur));
    EXPECT_THROW(statistique(tuteur + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(B->XiMaitreDeStage()->Supprimer(tuteur), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Stages, PredefinedKindsAreProtectedAndTheDefaultKindIsKept) {
    TXiTypeDeStage* types = B->XiTypeDeStage();
    // Only looking again finds the same three and changes nothing.
    const TNumerosStages predefinis = types->TrouverOuCreerTypesPredefinis(true);
    ASSERT_EQ(predefinis.size(), 3u);
    EXPECT_EQ(types->NombreArticles(), 3u);
    const uint32_t enEntreprise = predefinis[2];
    EXPECT_EQ(types->GetArticle(enEntreprise, 2)->Contenu().Libelle, u"En entreprise");
    EXPECT_EQ(types->NumeroTypeDeStageParDefaut(), enEntreprise);
    TypeTypeDeStage alternance{0, OCTDS_Utilisateur, u"Alternance"};
    const uint32_t utilisateur = types->CreerArticle(alternance);

    // A session from the defaults takes the default kind.
    EXPECT_EQ(B->XiSessionDeStage()->GetArticle(Session(u"Printemps"), 2)->Contenu().NumeroTypeDeStage,
              enEntreprise);

    const struct {
        const char* Cas;
        uint32_t Numero;
        bool Libre;
    } cas[] = {
        {"Domaine professionnel", predefinis[0], false},
        {"Ouvrier", predefinis[1], false},
        {"En entreprise", enEntreprise, false},
        {"a user's kind", utilisateur, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(types->EstModifiable(c.Numero), c.Libre);
        EXPECT_EQ(types->EstSupprimable(c.Numero), c.Libre);
    }
    EXPECT_FALSE(types->ProtegerTypeDeStage(predefinis[0]));
    EXPECT_TRUE(types->ProtegerTypeDeStage(utilisateur));
    EXPECT_FALSE(types->EstModifiable(utilisateur));

    // The predefined origin is held once: a second "Ouvrier" of that origin is refused.
    TypeTypeDeStage copie{0, OCTDS_Pre_Ouvrier, u"Ouvriers"};
    EXPECT_THROW(types->CreerArticle(copie), EExceptionCreationImpossible);

    B->XiSessionDeStage()->Vider();
    types->Vider();
    EXPECT_EQ(types->NumeroTypeDeStageParDefaut(), 0u);
    EXPECT_EQ(types->TypesProteges().Count(), 0);
    for (const auto& c : cas) EXPECT_TRUE(types->EstSupprimable(c.Numero)) << c.Cas;
    TypeSessionDeStage s;
    B->XiSessionDeStage()->InitialiserArticle(&s);
    EXPECT_EQ(s.NumeroTypeDeStage, 0u);
}

TEST_F(Stages, TheLabelOfAKindGivesItsOrigin) {
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationTypeDeStage Origine;
    } cas[] = {
        {u"ouvrier ", OCTDS_Pre_Ouvrier},
        {u"  DOMAINE PROFESSIONNEL", OCTDS_Pre_DomaineProfessionnel},
        {u"En entreprise", OCTDS_Pre_EnEntreprise},
        {u"En entreprise.", OCTDS_Utilisateur},
        {u"Ouvriers", OCTDS_Utilisateur},
        {u"", OCTDS_Utilisateur},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(TXiTypeDeStage::OrigineDeLibelleTypeDeStage(c.Libelle), c.Origine);
    }
}

TEST_F(Stages, RowsThatBreakAReferenceOrAUniqueKeyAreRefused) {
    const uint32_t classe = Classe(u"3A");
    const uint32_t groupe = Groupe(u"Latin");
    const uint32_t session = Session(u"Printemps");
    const uint32_t eleve = Eleve(u"Durand");
    const uint32_t entreprise = Entreprise(u"Garage Dupont");
    const uint32_t sujet = Sujet(u"Mécanique");
    const uint32_t stage = Stage(eleve, entreprise, sujet, session);
    const uint32_t objet = Objet(u"Visite");
    const uint32_t professeur = B->XiProfesseur()->NumeroProfesseurReserve();
    const uint32_t periode = B->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    ASSERT_NE(periode, 0u);
    TypeMetier metier{0, u"Mécanicien"};
    const uint32_t mecanicien = B->XiMetier()->CreerArticle(metier);
    TypeSessionDeStageHistorique historique{0, u"Printemps", B->XiTypeDeStage()->NumeroTypeDeStageParDefaut(),
                                            2024};
    B->XiSessionDeStageHistorique()->CreerArticle(historique);

    enum TypeIssue { Accepte, ReferenceRefusee, CleRefusee };
    const struct {
        const char* Cas;
        std::function<void()> Action;
        TypeIssue Issue;
    } cas[] = {
        {"session linked to a class", [&] { LienRessource(session, TypeGenreRessource::Classe, classe); },
         Accepte},
        {"same session, a group of the class's number",
         [&] { LienRessource(session, TypeGenreRessource::Groupe, classe); }, Accepte},
        {"session linked twice to the class",
         [&] { LienRessource(session, TypeGenreRessource::Classe, classe); }, CleRefusee},
        {"session linked to the empty class",
         [&] { LienRessource(session, TypeGenreRessource::Classe, B->XiClasse()->NumeroClasseVide()); },
         ReferenceRefusee},
        {"session linked to the empty group",
         [&] { LienRessource(session, TypeGenreRessource::Groupe, B->XiGroupe()->NumeroGroupeVide()); },
         ReferenceRefusee},
        {"session linked to a missing group",
         [&] { LienRessource(session, TypeGenreRessource::Groupe, groupe + 50); }, ReferenceRefusee},
        {"session without kind",
         [&] {
             TypeSessionDeStage s{0, u"Sans type", 0};
             B->XiSessionDeStage()->CreerArticle(s);
         },
         ReferenceRefusee},
        {"history session of another year",
         [&] {
             TypeSessionDeStageHistorique h = historique;
             h.Annee = 2023;
             B->XiSessionDeStageHistorique()->CreerArticle(h);
         },
         Accepte},
        {"history session of the same year, kind and label",
         [&] { B->XiSessionDeStageHistorique()->CreerArticle(historique); }, CleRefusee},
        {"internship without session, offer or past session", [&] { Stage(eleve, entreprise, sujet); },
         Accepte},
        {"internship without topic", [&] { Stage(eleve, entreprise, 0); }, ReferenceRefusee},
        {"internship without company", [&] { Stage(eleve, 0, sujet); }, ReferenceRefusee},
        {"internship of a missing offer",
         [&] {
             TypeStage s;
             B->XiStage()->LireArticle(stage, s);
             s.NumeroOffreDeStage = 9;
             B->XiStage()->ModifierArticle(stage, s);
         },
         ReferenceRefusee},
        {"offer without kind",
         [&] {
             TypeOffreDeStage o{0, entreprise, 0, sujet, u"", u"", 2};
             B->XiOffreDeStage()->CreerArticle(o);
         },
         ReferenceRefusee},
        {"tutor without login",
         [&] {
             TypeMaitreDeStage m = MaitreDeStageParDefaut(entreprise, u"Dupont", u"Jean");
             m.NumeroAuthentifiant = 0;
             B->XiMaitreDeStage()->CreerArticle(m);
         },
         ReferenceRefusee},
        {"tutor of no company", [&] { MaitreDeStage(0, u"Dupont", u"Jean"); }, ReferenceRefusee},
        {"two tutors of one name in one company",
         [&] {
             MaitreDeStage(entreprise, u"Dupont", u"Jean");
             MaitreDeStage(entreprise, u"Dupont", u"Jean");
         },
         CleRefusee},
        {"same names in another company",
         [&] { MaitreDeStage(Entreprise(u"Garage Martin"), u"Dupont", u"Jean"); }, Accepte},
        {"internship in one marking period twice",
         [&] {
             TypeRelationStagePeriodeNotation r{0, stage, periode};
             B->XiRelationStagePeriodeNotation()->CreerArticle(r);
             B->XiRelationStagePeriodeNotation()->CreerArticle(r);
         },
         CleRefusee},
        {"follow-up by the administration, nobody named",
         [&] { Suivi(stage, objet, EncodeDate(2025, 3, 1)); }, Accepte},
        {"follow-up naming a teacher",
         [&] { Suivi(stage, objet, EncodeDate(2025, 3, 1), tGI_Professeur, professeur); }, Accepte},
        {"follow-up naming a missing teacher",
         [&] { Suivi(stage, objet, EncodeDate(2025, 3, 1), tGI_Professeur, professeur + 50); },
         ReferenceRefusee},
        {"follow-up without object", [&] { Suivi(stage, 0, EncodeDate(2025, 3, 1)); }, ReferenceRefusee},
        {"follow-up with a free letter",
         [&] { Suivi(stage, objet, EncodeDate(2025, 3, 2), tGI_Administratif, 0, cLettreTypeLibreSuiviStage); },
         Accepte},
        {"follow-up naming a missing letter template",
         [&] { Suivi(stage, objet, EncodeDate(2025, 3, 2), tGI_Administratif, 0, 4242); }, ReferenceRefusee},
        {"company given the same trade twice",
         [&] {
             TypeRelationEntrepriseMetier r{0, entreprise, mecanicien};
             B->XiRelationEntrepriseMetier()->CreerArticle(r);
             B->XiRelationEntrepriseMetier()->CreerArticle(r);
         },
         CleRefusee},
        {"two trades of one label",
         [&] {
             TypeMetier m{0, u"Mécanicien"};
             B->XiMetier()->CreerArticle(m);
         },
         CleRefusee},
        {"two orientation opinions of one label",
         [&] {
             TableBrv_AvisOrientation::TypeAvisOrientation a{0, u"Favorable"};
             B->XiAvisOrientation()->CreerArticle(a);
             B->XiAvisOrientation()->CreerArticle(a);
         },
         CleRefusee},
        {"two orientation comments of one label",
         [&] {
             TypeCommentaireOrientation a{0, u"À revoir"};
             B->XiCommentaireOrientation()->CreerArticle(a);
             B->XiCommentaireOrientation()->CreerArticle(a);
         },
         CleRefusee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        switch (c.Issue) {
        case Accepte:
            EXPECT_NO_THROW(c.Action());
            break;
        case ReferenceRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementInvalide);
            break;
        case CleRefusee:
            EXPECT_THROW(c.Action(), EExceptionCreationImpossible);
            break;
        }
    }
    EXPECT_EQ(
        B->XiRelationSessionDeStageRessource()->RessourcesDeLaSession(session, TypeGenreRessource::Classe),
        TNumerosStages{classe});
    EXPECT_EQ(B->XiRelationStagePeriodeNotation()->PeriodesDuStage(stage), TNumerosStages{periode});
    EXPECT_THROW(B->XiSujetDeStage()->Supprimer(sujet), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Stages, NewCompaniesAndTutorsTakeTheirDefaults) {
    const uint32_t entreprise = Entreprise(u"Imprimerie Leroy");
    const TypeEntreprise& e = B->XiEntreprise()->GetArticle(entreprise, 2)->Contenu();
    EXPECT_TRUE(e.EstExtrait);
    EXPECT_FALSE(e.Hebergement);

    TypeMaitreDeStage m;
    B->XiMaitreDeStage()->InitialiserArticle(&m);
    EXPECT_TRUE(m.DestinataireBulletin);
    EXPECT_TRUE(m.DestinataireLettre);
    EXPECT_TRUE(m.EstExtrait);
    EXPECT_FALSE(m.EstMaitreDeStage);
    EXPECT_FALSE(m.EstResponsableEntreprise);

    // A company without address gives the blank address.
    TypeCoordonnees adresse;
    adresse.Adresse1 = u"ancienne";
    B->XiEntreprise()->LireCoordonneesEntreprise(entreprise, adresse);
    TypeCoordonnees blanche;
    B->XiCoordonnees()->RemplirArticleDefaut(blanche);
    EXPECT_EQ(adresse.Adresse1, blanche.Adresse1);
    EXPECT_EQ(adresse.NumeroPays, blanche.NumeroPays);
    adresse.Adresse1 = u"ancienne";
    B->XiEntreprise()->LireCoordonneesEntreprise(entreprise + 9, adresse);
    EXPECT_EQ(adresse.Adresse1, blanche.Adresse1);

    // The head is the first in name order that is one; a company of tutors alone has none.
    MaitreDeStage(entreprise, u"Zola", u"Émile", true);
    MaitreDeStage(entreprise, u"Leroy", u"Anne");
    const uint32_t responsable = MaitreDeStage(entreprise, u"Bernard", u"Luc", true);
    TypeMaitreDeStage trouve;
    ASSERT_TRUE(B->XiMaitreDeStage()->ResponsableDeLEntreprise(entreprise, trouve));
    EXPECT_EQ(trouve.Nom, B->XiMaitreDeStage()->GetArticle(responsable, 2)->Contenu().Nom);
    const uint32_t autre = Entreprise(u"Ferme Petit");
    MaitreDeStage(autre, u"Petit", u"Jean");
    EXPECT_FALSE(B->XiMaitreDeStage()->ResponsableDeLEntreprise(autre, trouve));
}

TEST_F(Stages, TheTolerantSearchOfTutorsIgnoresCaseAccentsAndBlanks) {
    const uint32_t entreprise = Entreprise(u"Hôtel du Lac");
    const uint32_t autre = Entreprise(u"Hôtel des Pins");
    const uint32_t helene = MaitreDeStage(entreprise, u"Lefèvre", u"Hélène");
    MaitreDeStage(entreprise, u"Lefèvre", u"Noël");
    const struct {
        const char* Cas;
        uint32_t Entreprise;
        const char16_t* Nom;
        const char16_t* Prenoms;
        bool Tolerance;
        uint32_t Attendu;
    } cas[] = {
        {"as stored", entreprise, u"Lefèvre", u"Hélène", false, helene},
        {"as stored, blanks around", entreprise, u" Lefèvre ", u"Hélène  ", false, helene},
        {"capitals without accents, blanks around", entreprise, u"  LEFEVRE ", u" HELENE", true, helene},
        {"capitals without accents, exact", entreprise, u"LEFEVRE", u"HELENE", false, 0},
        {"accented capitals", entreprise, u"LEFÈVRE", u"HÉLÈNE", true, helene},
        {"as stored, tolerant", entreprise, u"Lefèvre", u"Hélène", true, helene},
        {"another first name", entreprise, u"LEFEVRE", u"HELEN", true, 0},
        {"another company", autre, u"LEFEVRE", u"HELENE", true, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(B->XiMaitreDeStage()->TrouverMaitreDeStage(c.Entreprise, c.Nom, c.Prenoms, c.Tolerance),
                  c.Attendu);
    }
}

TEST_F(Stages, DatesAndRanksAreListedInTheirOrder) {
    const uint32_t stage = StageComplet();
    const uint32_t autreStage = StageComplet();
    auto dates = [&](uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
        TypeDatesStage d{0, AStage, ADebut, AFin};
        return B->XiDatesStage()->CreerArticle(d);
    };
    const uint32_t mars = dates(stage, EncodeDate(2025, 3, 3), EncodeDate(2025, 3, 10));
    dates(autreStage, EncodeDate(2025, 4, 1), EncodeDate(2025, 6, 30));
    const uint32_t mai = dates(stage, EncodeDate(2025, 5, 12), EncodeDate(2025, 5, 20));
    EXPECT_EQ(B->XiDatesStage()->DatesDuStage(stage), (TNumerosStages{mai, mars}));

    const uint32_t session = Session(u"Hiver");
    auto datesSession = [&](TDateTime ADebut) {
        TypeDatesSession d{0, session, ADebut, ADebut + 5};
        return B->XiDatesSession()->CreerArticle(d);
    };
    const uint32_t fevrier = datesSession(EncodeDate(2025, 2, 10));
    const uint32_t janvier = datesSession(EncodeDate(2025, 1, 6));
    EXPECT_EQ(B->XiDatesSession()->DatesDeLaSession(session), (TNumerosStages{janvier, fevrier}));

    const uint32_t objet = Objet(u"Appel");
    const uint32_t tard = Suivi(stage, objet, EncodeDate(2025, 3, 5));
    const uint32_t premier = Suivi(stage, objet, EncodeDate(2025, 3, 4));
    const uint32_t second = Suivi(stage, objet, EncodeDate(2025, 3, 4));
    Suivi(autreStage, objet, EncodeDate(2025, 3, 1));
    // Entries of one date both kept, before the later one.
    EXPECT_EQ(B->XiSuiviStage()->SuivisDuStage(stage), (TNumerosStages{premier, second, tard}));

    const uint32_t entreprise = B->XiStage()->GetArticle(stage, 2)->Contenu().NumeroEntreprise;
    auto tuteur = [&](const String& ANom, int32_t AOrdre) {
        TypeRelationStageMaitreDeStage r{0, stage, MaitreDeStage(entreprise, ANom, u"A"), u"", AOrdre};
        return B->XiRelationStageMaitreDeStage()->CreerArticle(r);
    };
    const uint32_t deuxieme = tuteur(u"Alpha", 2);
    const uint32_t premierTuteur = tuteur(u"Beta", 1);
    EXPECT_EQ(B->XiRelationStageMaitreDeStage()->RelationsDuStage(stage),
              (TNumerosStages{premierTuteur, deuxieme}));
}

} // namespace
