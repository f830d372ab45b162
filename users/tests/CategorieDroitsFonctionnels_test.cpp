#include "users/CatalogueDroitsFonctionnels.h"
#include "users/CategorieDroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using TDroits = TypeDroitsGroupeUtilisateurs;

TypeDroitsFonctionnelsTlx Complet(uint32_t ASemaines = 7) {
    TypeDroitsFonctionnelsTlx d;
    d.FDFElementaires = EnsembleDroits("0..255");
    d.FDFTransversaux = EnsembleDroits("0..255");
    d.FNbSemainesAvant = d.FNbSemainesApres = d.FNbSemainesAvantModif = d.FNbSemainesApresModif = ASemaines;
    return d;
}

TypeDroitsFonctionnelsTlx Droits(std::string_view AE, std::string_view AT) {
    TypeDroitsFonctionnelsTlx d;
    d.FDFElementaires = EnsembleDroits(AE);
    d.FDFTransversaux = EnsembleDroits(AT);
    return d;
}

std::unique_ptr<TCategorieDroitsFonctionnels> Categorie(TypeCategoriesAutorisations C,
                                                        const TypeDroitsFonctionnelsTlx& ADefauts = Complet(),
                                                        const TypeDroitsFonctionnelsTlx& AInit = Complet()) {
    auto c = CreerCategorieDroitsFonctionnels(C, u"Groupe", ADefauts);
    c->Init(AInit);
    return c;
}

bool Lit(TCategorieDroitsFonctionnels& C, const String& ACode, const TypeDroitsFonctionnelsTlx& R) {
    C.ActualiserDroitDeLaCategorie(R);
    return ValeurDroitEnBooleen(C.GetValeurDuDroit(ACode));
}

std::string Nom(const TCategorieDroitsFonctionnels& C, const String& ACode) {
    std::string s = C.NomClasse();
    s += '.';
    for (char16_t ch : ACode) s += char(ch);
    return s;
}

// Every category that some kind of group is offered.
std::vector<TypeCategoriesAutorisations> CategoriesOffertes() {
    std::vector<TypeCategoriesAutorisations> toutes;
    const TListeCategoriesGroupeAdmin admin;
    const TListeCategoriesGroupeModifDeProf prof;
    const TListeCategoriesGroupeConsult consult;
    TypeListeCategoriesAutorisations l;
    for (const TListeCategorieAutorisation* liste : {static_cast<const TListeCategorieAutorisation*>(&admin),
                                                     static_cast<const TListeCategorieAutorisation*>(&prof),
                                                     static_cast<const TListeCategorieAutorisation*>(&consult)}) {
        liste->GetListe(l);
        for (TypeCategoriesAutorisations c : l.Items())
            if (std::find(toutes.begin(), toutes.end(), c) == toutes.end()) toutes.push_back(c);
    }
    return toutes;
}

} // namespace

TEST(CatalogueDroitsFonctionnels, LesDescriptionsSuiventLOrdreDesCategoriesEtLeurArbre) {
    for (int c = 0; c <= LCA_RencontresDeProf; ++c) {
        const TypeDescriptionCategorieDroits* d = DescriptionCategorieDroits(TypeCategoriesAutorisations(c));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(int(d->Categorie), c);
        for (size_t i = 0; i < d->Droits.size(); ++i) {
            const TypeDescriptionDroit& droit = d->Droits[i];
            if (d->AvecGestionGlobale && i == 0) {
                EXPECT_STREQ(droit.Code, "GlobalCategorie") << d->NomClasse;
            }
            if (*droit.Pere == 0) {
                EXPECT_EQ(droit.Niveau, 1) << d->NomClasse << "." << droit.Code;
                continue;
            }
            // A child follows its parent and sits one level under it.
            bool trouve = false;
            for (size_t j = 0; j < i; ++j)
                if (std::strcmp(d->Droits[j].Code, droit.Pere) == 0) {
                    EXPECT_EQ(droit.Niveau, d->Droits[j].Niveau + 1) << d->NomClasse << "." << droit.Code;
                    trouve = true;
                }
            EXPECT_TRUE(trouve) << d->NomClasse << "." << droit.Code;
        }
    }
    EXPECT_EQ(DescriptionCategorieDroits(LCA_Reserve34), nullptr);
    EXPECT_EQ(CreerCategorieDroitsFonctionnels(LCA_Reserve36, u"G", Complet()), nullptr);
}

// Every right of every offered category, through the same calls the display makes: set on an
// empty record it reads true, cleared again it reads false; cleared on a full record it reads
// false; the week counts move only for the week rights, and a number reads what was written.
TEST(CatalogueDroitsFonctionnels, ChaqueDroitPosepuisRetireSeLitCommeEcrit) {
    int droitsVus = 0;
    for (TypeCategoriesAutorisations cat : CategoriesOffertes()) {
        auto c = Categorie(cat);
        for (int32_t i = 0; i < c->NombreDroitsTotal(); ++i) {
            const String code = c->GetNomDroitFromIndex(i);
            SCOPED_TRACE(Nom(*c, code));
            ++droitsVus;
            if (c->GetTypeDuDroit(code) == tdf_IntegerPUD) {
                TypeDroitsFonctionnelsTlx r;
                ASSERT_TRUE(c->MettreAJourDroit(code, int64_t(7), r));
                c->ActualiserDroitDeLaCategorie(r);
                EXPECT_EQ(ValeurDroitEnEntier(c->GetValeurDuDroit(code)), 7);
                continue;
            }
            const bool semaines = code == u"MLimiteSem" || code == u"PModifLimiteSem" || code == u"GlobalCategorie";
            TypeDroitsFonctionnelsTlx r;
            const bool dejaVrai = Lit(*c, code, r); // the masking and limiting rights
            ASSERT_TRUE(c->MettreAJourDroit(code, true, r));
            EXPECT_TRUE(Lit(*c, code, r));
            if (!dejaVrai) {
                EXPECT_FALSE(r.EstEgalA(TypeDroitsFonctionnelsTlx())) << "setting changed nothing";
            }
            ASSERT_TRUE(c->MettreAJourDroit(code, false, r));
            EXPECT_FALSE(Lit(*c, code, r));

            // T 119 and T 126 are read by the import and export boxes ("any of") but set or
            // cleared by no right: a record holding them keeps those boxes ticked.
            TypeDroitsFonctionnelsTlx plein = Complet();
            plein.FDFTransversaux.Exclude(119).Exclude(126);
            c->MettreAJourDroit(code, false, plein);
            EXPECT_FALSE(Lit(*c, code, plein));
            if (!semaines) {
                EXPECT_EQ(plein.FNbSemainesAvant, 7u);
                EXPECT_EQ(plein.FNbSemainesApresModif, 7u);
            }
        }
    }
    EXPECT_GT(droitsVus, 150);
}

// Exact changes of single writes, including the rules a row of the catalogue cannot show.
TEST(CatalogueDroitsFonctionnels, EcrituresExactes) {
    struct Cas {
        TypeCategoriesAutorisations Categorie;
        const char16_t* Code;
        bool Valeur;
        const char* AvantE;
        const char* AvantT;
        const char* ApresE;
        const char* ApresT;
    };
    const Cas cas[] = {
        {LCA_Matieres, u"YModifier", true, "", "", "4", ""},
        {LCA_Matieres, u"YModifier", false, "3..5", "", "3, 5", ""},
        {LCA_Matieres_Consult, u"ContraintesVoir", true, "", "", "1, 2", ""},
        {LCA_Matieres_Consult, u"ContraintesVoir", false, "1, 2", "", "1", ""},
        // Modifying teachers keeps E 39 / E 45 only with the matching consultation right.
        {LCA_Professeurs, u"YModifier", true, "20, 39", "", "20, 34..38, 40..45", ""},
        {LCA_Professeurs, u"VSProfVoir", true, "34", "", "6, 19..21, 34, 39, 45", ""},
        {LCA_Professeurs, u"VSProfVoir", true, "", "", "6, 19..21", ""},
        {LCA_ProfesseursDeProf, u"OCtrIndispMesVoir", false, "6, 11, 14, 31, 33, 40, 42, 43", "", "6", ""},
        {LCA_Eleves, u"GaveAffectationModif", true, "66", "168", "", "169"},
        {LCA_Eleves, u"GaveAffectationModif", false, "", "169", "66", "168, 169"},
        {LCA_Salles, u"ReserverSalle", false, "", "80, 81", "", "80"},
        {LCA_Salles, u"RechercherSalle", false, "", "80, 81", "", ""},
        {LCA_Salles, u"VoirOngletSalle", false, "1, 72..77, 140..142", "68, 80, 81, 162, 163", "1", "163"},
        {LCA_SallesDeProf, u"VoirOngletSalle", false, "", "80, 162", "", ""},
        {LCA_RencontresDeProf, u"GlobalCategorie", true, "", "", "", "7"},
        {LCA_RencontresDeProf, u"GlobalCategorie", false, "", "1..31, 73..76", "", "31, 76"},
        {LCA_GestionParSemaine, u"ReserverSalle", false, "", "167, 177", "", "177"},
        {LCA_GestionParSemaine, u"RechercherSalle", false, "", "167, 177", "", ""},
        {LCA_GestionParSemaine, u"ModifCours", true, "", "", "", "82, 87, 88, 170, 185..187"},
        {LCA_GestionParSemaine, u"MotifAbs", true, "116..120", "", "116, 120", ""},
        {LCA_GestionParSemaine_Consult, u"AMotifAbs", false, "", "", "117", ""},
        {LCA_GestionParSemaineDeProf, u"MSalleMesCours", true, "", "", "", "167, 170, 177"},
        {LCA_GestionParSemaineDeProf, u"GReserverSalle", false, "", "167, 170, 177", "", "177"},
        {LCA_CourriersSMS, u"ACourrierType", false, "", "52..54, 62, 63", "", "62, 63"},
        {LCA_Generalites_Consult, u"PDF", false, "", "142..144", "", "142"},
        {LCA_ImportExport, u"AImport", true, "", "", "", "117, 118, 120, 121, 176"},
        {LCA_ImportExport, u"AImport", false, "", "117..121, 176", "", "119, 176"},
        {LCA_STSweb, u"GExportSTS", true, "", "", "", "122, 127"},
        {LCA_STSweb, u"BImportSTS", true, "", "", "", "117, 121, 176"},
        {LCA_Parametres, u"YModifier", true, "", "", "98..106, 111, 112, 114, 115", ""},
        {LCA_Parametres, u"SitePModif", false, "98..115", "", "98..105, 107..111, 113, 114", ""},
    };
    for (const Cas& k : cas) {
        auto c = Categorie(k.Categorie);
        SCOPED_TRACE(Nom(*c, k.Code) + (k.Valeur ? " := true" : " := false"));
        TypeDroitsFonctionnelsTlx r = Droits(k.AvantE, k.AvantT);
        ASSERT_TRUE(c->MettreAJourDroit(k.Code, k.Valeur, r));
        EXPECT_EQ(r.FDFElementaires, EnsembleDroits(k.ApresE));
        EXPECT_EQ(r.FDFTransversaux, EnsembleDroits(k.ApresT));
    }
}

TEST(CatalogueDroitsFonctionnels, RegleDesNombresDeSemaines) {
    TypeDroitsFonctionnelsTlx defauts = Droits("", "");
    defauts.FNbSemainesAvant = 3;
    defauts.FNbSemainesApres = 6;
    auto c = Categorie(LCA_GestionParSemaine, defauts);
    auto semaines = [](const TypeDroitsFonctionnelsTlx& r) {
        return std::vector<uint32_t>{r.FNbSemainesAvant, r.FNbSemainesApres, r.FNbSemainesAvantModif,
                                     r.FNbSemainesApresModif};
    };

    // Unlimiting consultation: both counts 52 (defaults without T 94), T 82 and T 94 added.
    TypeDroitsFonctionnelsTlx r;
    r.FNbSemainesAvantModif = 5;
    r.FNbSemainesApresModif = 1;
    c->MettreAJourDroit(u"MLimiteSem", false, r);
    EXPECT_EQ(r.FDFTransversaux, EnsembleDroits("82, 94"));
    EXPECT_EQ(semaines(r), (std::vector<uint32_t>{52, 52, 5, 1}));
    // Limiting again: the defaults' counts, raised to the modifiable ones.
    c->MettreAJourDroit(u"MLimiteSem", true, r);
    EXPECT_EQ(r.FDFTransversaux, EnsembleDroits("82"));
    EXPECT_EQ(semaines(r), (std::vector<uint32_t>{5, 6, 5, 1}));
    // ... not raised when modification is unlimited.
    r.FDFTransversaux.Include(180);
    c->MettreAJourDroit(u"MLimiteSem", true, r);
    EXPECT_EQ(semaines(r), (std::vector<uint32_t>{3, 6, 5, 1}));

    // Modifiable weeks above the consultable ones raise them, unless a limit is lifted.
    r = TypeDroitsFonctionnelsTlx();
    r.FNbSemainesAvant = 4;
    c->MettreAJourDroit(u"QModifAvantSem", int64_t(10), r);
    EXPECT_EQ(semaines(r), (std::vector<uint32_t>{10, 0, 10, 0}));
    r = TypeDroitsFonctionnelsTlx();
    r.FNbSemainesAvant = 4;
    r.FDFTransversaux.Include(94);
    c->MettreAJourDroit(u"QModifAvantSem", int64_t(10), r);
    EXPECT_EQ(semaines(r), (std::vector<uint32_t>{4, 0, 4, 0}));

    // Consultable weeks below the modifiable ones lower them; out of 0..52 nothing changes.
    r = TypeDroitsFonctionnelsTlx();
    r.FNbSemainesAvant = 8;
    r.FNbSemainesAvantModif = 5;
    c->MettreAJourDroit(u"NAvantSem", int64_t(2), r);
    EXPECT_EQ(semaines(r), (std::vector<uint32_t>{2, 0, 2, 0}));
    for (int64_t horsBornes : {int64_t(53), int64_t(60), int64_t(-1)}) {
        c->MettreAJourDroit(u"NAvantSem", horsBornes, r);
        EXPECT_EQ(semaines(r), (std::vector<uint32_t>{2, 0, 2, 0}));
    }
    c->MettreAJourDroit(u"NAvantSem", int64_t(52), r);
    c->MettreAJourDroit(u"OApresSem", int64_t(0), r);
    EXPECT_EQ(semaines(r), (std::vector<uint32_t>{52, 0, 2, 0}));

    // Limiting modification with defaults that lift it: 0 and 1, lowered to the consultable.
    TypeDroitsFonctionnelsTlx defautsSansLimite = Droits("", "180");
    auto d = Categorie(LCA_GestionParSemaine, defautsSansLimite);
    r = TypeDroitsFonctionnelsTlx();
    r.FDFTransversaux.Include(180);
    r.FNbSemainesAvant = 0;
    r.FNbSemainesApres = 9;
    d->MettreAJourDroit(u"PModifLimiteSem", true, r);
    EXPECT_FALSE(r.FDFTransversaux.Contains(180));
    EXPECT_EQ(semaines(r), (std::vector<uint32_t>{0, 9, 0, 1}));
}

TEST(CatalogueDroitsFonctionnels, InterrupteurDeLaGestionParSemaine) {
    TypeDroitsFonctionnelsTlx defauts = Droits("116, 117, 130", "82, 89, 94, 180, 188");
    defauts.FNbSemainesAvant = 3;
    defauts.FNbSemainesApres = 4;
    auto c = Categorie(LCA_GestionParSemaine, defauts);
    TypeDroitsFonctionnelsTlx r = Complet(9);
    ASSERT_TRUE(c->MettreAJourDroitGlobal(false, r));
    EXPECT_EQ(r.FDFElementaires, EnsembleDroits("0..115, 128..255"));
    EXPECT_EQ(r.FDFTransversaux, EnsembleDroits("0..81, 117..165, 168, 169, 171..176, 180, 181, 188..255"));
    EXPECT_EQ(r.FNbSemainesAvant, 0u);
    EXPECT_EQ(r.FNbSemainesApres, 0u);
    EXPECT_EQ(r.FNbSemainesAvantModif, 9u);
    EXPECT_EQ(r.FNbSemainesApresModif, 9u);
    EXPECT_TRUE(c->EstToujoursGrise(u"Stat", r) == !Lit(*c, u"GlobalCategorie", r));

    // Switching it on again restores exactly the defaults' bits of the category.
    r = TypeDroitsFonctionnelsTlx();
    ASSERT_TRUE(c->MettreAJourDroitGlobal(true, r));
    EXPECT_TRUE(Lit(*c, u"GlobalCategorie", r));
    EXPECT_EQ(r.FDFElementaires, EnsembleDroits("116, 117"));
    EXPECT_EQ(r.FDFTransversaux, EnsembleDroits("82, 89, 94, 180"));
    EXPECT_EQ(r.FNbSemainesAvant, 3u);
    EXPECT_EQ(r.FNbSemainesApres, 4u);
    EXPECT_FALSE(c->EstToujoursGrise(u"Stat", r));
}

// Switching a category off then on gives back what the group kind's defaults hold for it.
TEST(CatalogueDroitsFonctionnels, LesInterrupteursRestaurentLesDefauts) {
    for (TypeGenreAutorisation niveau : {GA_Admin, GA_Modif, GA_Consult}) {
        TypeDroitsFonctionnelsTlx defauts;
        defauts.RemplirParDefaut(niveau);
        for (TypeCategoriesAutorisations cat : {LCA_Previsionnel, LCA_Rencontres, LCA_ConseilsDeClasses,
                                                LCA_CourriersSMS, LCA_Eleves_Consult, LCA_Previsionnel_Consult,
                                                LCA_Rencontres_Consult, LCA_ConseilsDeClasses_Consult,
                                                LCA_CourriersSMS_Consult, LCA_Salles_Consult}) {
            auto c = Categorie(cat, defauts, defauts);
            SCOPED_TRACE(std::string(c->NomClasse()) + " niveau " + std::to_string(int(niveau)));
            TypeDroitsFonctionnelsTlx r = defauts;
            c->MettreAJourDroitGlobal(false, r);
            EXPECT_FALSE(Lit(*c, u"GlobalCategorie", r));
            c->MettreAJourDroitGlobal(true, r);
            EXPECT_TRUE(r.EstEgalA(defauts));
        }
    }
    // Defaults without the category's bits: switching on adds nothing and still reads off.
    for (TypeCategoriesAutorisations cat : {LCA_Previsionnel, LCA_ConseilsDeClasses, LCA_Rencontres}) {
        auto c = Categorie(cat, TypeDroitsFonctionnelsTlx());
        TypeDroitsFonctionnelsTlx r;
        c->MettreAJourDroitGlobal(true, r);
        EXPECT_TRUE(r.EstEgalA(TypeDroitsFonctionnelsTlx()));
        EXPECT_FALSE(Lit(*c, u"GlobalCategorie", r));
    }
}

TEST(CategorieDroitsFonctionnels, CodesAbsentsVidesEtCasse) {
    auto c = Categorie(LCA_Matieres);
    TypeDroitsFonctionnelsTlx r = Droits("4", "");
    const TypeDroitsFonctionnelsTlx avant = r;
    EXPECT_FALSE(c->MettreAJourDroit(u"", true, r));
    EXPECT_TRUE(c->MettreAJourDroit(u"Inconnu", true, r));
    EXPECT_TRUE(c->MettreAJourDroit(u"zcreer", true, r)); // writes compare the exact code
    EXPECT_TRUE(r.EstEgalA(avant));
    EXPECT_EQ(c->GetLibelleDuDroit(u"zcreer"), u"Créer"); // the getters do not
    EXPECT_EQ(c->GetLibelleDuDroit(u"Inconnu"), u"");
    EXPECT_FALSE(c->GetVisibiliteDuDroit(u"Inconnu"));
    EXPECT_EQ(c->GetPlaceHorizontaleDuDroit(u"Inconnu"), 0);
    EXPECT_EQ(c->GetNomDroitFromIndex(3), u"");
    EXPECT_EQ(c->GetNomDroitFromIndex(-1), u"");

    // Without global management: no switch, never greyed, the global write refused.
    bool valeur = true;
    EXPECT_FALSE(c->AvecGestionGlobale(valeur));
    EXPECT_FALSE(c->EstToujoursGrise(u"ZCreer", r));
    EXPECT_FALSE(c->MettreAJourDroitGlobal(true, r));
    TypeValeurDroit v = true;
    EXPECT_FALSE(c->GetValeurDroit(u"", v));
    EXPECT_FALSE(ValeurDroitEnBooleen(v));
    EXPECT_EQ(c->GetLibelleCategorie(), u"Gestion des matières");

    // A category that declares nothing.
    auto vide = Categorie(LCA_ImportExport_Consult);
    EXPECT_EQ(vide->NombreDroitsTotal(), 0);
    EXPECT_FALSE(vide->AvecGestionGlobale(valeur));
    EXPECT_TRUE(vide->EstToujoursGrise(u"AImport", r));
    EXPECT_TRUE(vide->MettreAJourDroit(u"AImport", true, r));
    EXPECT_TRUE(r.EstEgalA(avant));
}

TEST(CategorieDroitsFonctionnels, ArbreActivationsEtComptes) {
    auto c = Categorie(LCA_GestionParSemaine);
    EXPECT_EQ(c->NombreDroitsTotal(), 20);
    EXPECT_EQ(c->NombreDroitsBoolean(), 15);
    EXPECT_EQ(c->NombreDroitsInteger(), 3);
    EXPECT_EQ(c->NombreDroitsBouton(), 0);
    EXPECT_EQ(c->GetTypeDuDroit(u"GlobalCategorie"), tdf_BooleanGlobalCategorie);
    EXPECT_FALSE(c->GetVisibiliteDuDroit(u"QModifAvantSem"));
    EXPECT_EQ(c->GetDescendanceDuDroit(u"MLimiteSem").Items().size(), 2u);

    // Pupils: YModifier true, AffectationModif false: the grandchild is disabled.
    auto e = Categorie(LCA_Eleves);
    e->ActualiserDroitDeLaCategorie(Droits("63", ""));
    EXPECT_TRUE(e->GetActivationDuDroit(u"YModifier"));
    EXPECT_TRUE(e->GetActivationDuDroit(u"AffectationModif"));
    EXPECT_FALSE(e->GetActivationDuDroit(u"GaveAffectationModif"));
    EXPECT_EQ(e->GetPlaceHorizontaleDuDroit(u"GaveAffectationModif"), 45);
    TypeListeString enfants = e->GetDescendanceDuDroit(u"YModifier");
    ASSERT_EQ(enfants.Items().size(), 1u);
    EXPECT_EQ(enfants.Items()[0], u"AffectationModif");
    // Writing the narrow assignment: both the right and its parent read true.
    TypeDroitsFonctionnelsTlx r = Droits("63, 66", "168");
    e->MettreAJourDroit(u"GaveAffectationModif", true, r);
    EXPECT_TRUE(Lit(*e, u"AffectationModif", r));
    EXPECT_TRUE(Lit(*e, u"GaveAffectationModif", r));
    e->MettreAJourDroit(u"AffectationModif", false, r);
    EXPECT_FALSE(Lit(*e, u"AffectationModif", r));
    EXPECT_FALSE(Lit(*e, u"GaveAffectationModif", r));

    // Calculation functions show the meeting and council optimisers only with their categories.
    auto g = Categorie(LCA_Generalites, Complet(), Droits("", "1"));
    EXPECT_TRUE(g->GetVisibiliteDuDroit(u"UAutoRencontres"));
    EXPECT_FALSE(g->GetVisibiliteDuDroit(u"VAutoConseils"));
    EXPECT_TRUE(g->GetVisibiliteDuDroit(u"WAutoCours"));
    // Init again updates in place: no duplicates, values false again.
    g->ActualiserDroitDeLaCategorie(Complet());
    g->Init(Droits("", "31"));
    EXPECT_EQ(g->NombreDroitsTotal(), 4);
    EXPECT_FALSE(ValeurDroitEnBooleen(g->GetValeurDuDroit(u"WAutoCours")));
    EXPECT_TRUE(g->GetVisibiliteDuDroit(u"VAutoConseils"));

    // The switched-off category greys everything; the switch is the empty code.
    auto s = Categorie(LCA_Salles_Consult);
    s->ActualiserDroitDeLaCategorie(TypeDroitsFonctionnelsTlx());
    EXPECT_TRUE(s->EstToujoursGrise(u"GlobalCategorie", TypeDroitsFonctionnelsTlx()));
    TypeValeurDroit v;
    EXPECT_TRUE(s->GetValeurDroit(u"", v));
    EXPECT_FALSE(ValeurDroitEnBooleen(v));
}

TEST(ListesCategoriesAutorisation, ListesEtLibelles) {
    TypeListeCategoriesAutorisations l;
    TListeCategoriesGroupeModif().GetListe(l);
    ASSERT_EQ(l.FCount, 14);
    EXPECT_EQ(l.GetValVerifiee(6), LCA_GestionParSemaine);
    EXPECT_EQ(l.GetValVerifiee(-1), LCA_ImportExport);
    EXPECT_FALSE(l.Contains(LCA_Parametres));
    TListeCategoriesGroupeConsultDeProf().GetListe(l);
    ASSERT_EQ(l.FCount, 9);
    EXPECT_EQ(l.GetValVerifiee(0), LCA_ProfesseursDeProf);
    TListeCategoriesGroupeConsult().GetListe(l);
    ASSERT_EQ(l.FCount, 12);
    EXPECT_EQ(l.IndexOf(LCA_Matieres), -13);
    EXPECT_ANY_THROW(l.GetValVerifiee(12));

    EXPECT_EQ(TListeCategorieAutorisation::GetLibelle(29), u"Professeurs");
    EXPECT_EQ(TListeCategorieAutorisation::GetLibelle(26), u"Impression");
    EXPECT_EQ(TListeCategorieAutorisation::GetLibelle(40), u"");
    EXPECT_EQ(TListeCategorieAutorisation::GetLibelle(35), u"");
}
