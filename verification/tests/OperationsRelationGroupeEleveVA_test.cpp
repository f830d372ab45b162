// The group memberships of the marks product's bases before 22 put back through the services and
// the verifiers: a school base over a real file, with every service of a loaded base, whose
// groups' courses overlap and whose pupils' classes collide with a group; the converter runs as
// at the end of the base's read.

#include "data/persistence/tests/OctetsEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/Format.h"
#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "verification/correcteurs/OperationsRelationGroupeEleveVA.h"
#include "verification/tests/BaseServicesEssai.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace essai_operations_relation_groupe_eleve_va {

// The school's rows, written to the tables (journaled), as the reading of an older base leaves
// them before its post-read conversions.
struct TBaseGroupesVAEssai : TBaseServicesEssai {
    TBaseGroupesVAEssai() {
        Base()->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
        D0 = double(Base()->ParametresAnnee()->PremiereDate());
        DN = double(Base()->ParametresAnnee()->DerniereDate());
    }
    TBaseXiBrvEssai& B() const { return *Couple.BaseXi; }
    uint32_t NouvelleClasse(const char16_t* ANom) { return liens_essai::ClasseLiens(B(), ANom); }
    uint32_t NouvelEleve(const char16_t* ANom, double AEntree = 0) {
        const uint32_t numero = liens_essai::EleveLiens(B(), ANom);
        TypeEleve eleve = B().XiEleve()->GetArticleExistant(numero)->Contenu();
        eleve.DateEntreeEtablissement = AEntree;
        B().XiEleve()->ModifierArticle(numero, eleve);
        return numero;
    }
    uint32_t NouvellePartition(uint32_t AClasse, const char16_t* ANom) {
        TypePartition p{};
        B().XiPartition()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        return B().XiPartition()->CreerArticle(p);
    }
    uint32_t NouvellePartie(uint32_t APartition, const char16_t* ANom) {
        TypePartieDeClasse q{};
        B().XiPartieDeClasse()->RemplirArticleDefaut(q);
        q.Nom = ANom;
        q.NumeroPartition = APartition;
        q.NumeroClasse = B().XiPartition()->GetNumeroClasse(APartition);
        return B().XiPartieDeClasse()->CreerArticle(q);
    }
    uint32_t NouveauGroupe(const char16_t* ANom) {
        TypeGroupe g{};
        B().XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = g.NomVarenta = ANom;
        return B().XiGroupe()->CreerArticle(g);
    }
    void Composer(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre) {
        TypeRelationGroupeComposante r{};
        B().XiRelationGroupeComposante()->RemplirArticleDefaut(r);
        r.NumeroGroupe = AGroupe;
        r.NumeroComposante = AComposante;
        r.GenreComposante = AGenre;
        B().XiRelationGroupeComposante()->CreerArticle(r);
    }
    void Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut,
                  double AFin) {
        TypeRelationRessourceEleve lien{};
        B().XiRelationRessourceEleve()->RemplirArticleDefaut(lien);
        lien.GenreRessource = AGenre;
        lien.NumeroRessource = ARessource;
        lien.NumeroEleve = AEleve;
        lien.DateDebut = ADebut;
        lien.DateFin = AFin;
        B().XiRelationRessourceEleve()->CreerArticle(lien);
    }
    struct Ressource {
        TypeGenreRessource Genre;
        uint32_t Numero;
    };
    // A course of two places at the place, every week, placed unless said.
    uint32_t NouveauCours(uint32_t APlace, std::initializer_list<Ressource> ARessources,
                          TypeParenteCours AParente = CoursSimple, TypeEtatCours AEtat = Pose) {
        TXiCours* cours = Base()->XiCours();
        TypeCours c;
        cours->RemplirArticleDefaut(c);
        c.Ident = cours->ProchainIdent();
        c.IdentifiantCours = cours->NouvelIdentifiantCours();
        c.Etat = AEtat;
        c.Place = APlace;
        c.Duree = 2;
        c.Periode = SemaineAB;
        c.Parente = AParente;
        c.DomainePotentiel = c.DomaineCours = CDomainePlein;
        const uint32_t n = cours->CreerArticleSansControle(c);
        c.NumeroCoursPere = n;
        cours->ModifierArticleSansControle(n, c);
        for (const Ressource& ressource : ARessources) {
            TypeRelationCoursRessource r{};
            Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
            r.Ident = Base()->XiRelationCoursRessource()->ProchainIdent();
            r.NumeroCours = n;
            r.NumeroRessource = ressource.Numero;
            r.GenreRessource = ressource.Genre;
            r.DomaineRelation = CDomainePlein;
            Base()->XiRelationCoursRessource()->CreerArticleSansControle(r);
        }
        return n;
    }
    // The weeks in which the course is cancelled by the marks product's overlap cleaning.
    TypeDomaine Annule(TBaseXiBrv* ABase, uint32_t ACours) const {
        TypeDomaine d;
        TXiAnnulationCours* annulations = ABase->XiAnnulationCours();
        for (uint32_t n : annulations->TousLesNumeros()) {
            TypeAnnulationCours a{};
            annulations->TryLireArticle(n, a);
            if (a.NumeroCours == ACours && a.GenreCauseAnnulation == cacVarentaSuperposition)
                d.AjouterDomaine(a.DomaineAnnulation);
        }
        return d;
    }
    TConvertisseurRelationGroupeEleveVRTAvant22& Convertisseur() {
        if (!FConvertisseur)
            FConvertisseur = std::make_unique<TConvertisseurRelationGroupeEleveVRTAvant22>(Base());
        return *FConvertisseur;
    }
    String Convertir() {
        ComPtr<IResultat> resultat;
        Convertisseur().TraiterPostLecture(resultat);
        return net_essai::Arbre(resultat.get());
    }

    double D0 = 0, DN = 0;

private:
    std::unique_ptr<TConvertisseurRelationGroupeEleveVRTAvant22> FConvertisseur;
};

// The numbers of rows the conversion's test work would leave if it were not undone.
std::vector<uint32_t> Effectifs(TBaseXiBrv* ABase) {
    return {ABase->XiClasse()->NombreArticles(), ABase->XiPartition()->NombreArticles(),
            ABase->XiPartieDeClasse()->NombreArticles(), ABase->XiCours()->NombreArticles(),
            ABase->XiRelationCoursRessource()->NombreArticles()};
}

// A class 2A with an English part and a Latin part (of two partitions); the group LAT is made of
// the Latin part. The group's two courses at place 10 overlap each other; its course at 20, which
// the Latin part follows too, meets the English part's course; its father course at 30 and its
// unplaced course at 40 meet English courses as well.
struct TLatinEssai : TBaseGroupesVAEssai {
    TLatinEssai() {
        Classe2A = NouvelleClasse(u"2A");
        Anglais = NouvellePartie(NouvellePartition(Classe2A, u"Langues"), u"Anglais");
        Latinistes = NouvellePartie(NouvellePartition(Classe2A, u"Options"), u"Latinistes");
        Latin = NouveauGroupe(u"LAT");
        Composer(Latin, Latinistes, PartieDivision);
        K1 = NouveauCours(10, {{Groupe, Latin}});
        K2 = NouveauCours(10, {{Groupe, Latin}});
        K3 = NouveauCours(20, {{Groupe, Latin}, {PartieDivision, Latinistes}});
        KA = NouveauCours(20, {{PartieDivision, Anglais}});
        Pere = NouveauCours(30, {{Groupe, Latin}}, CoursPere);
        NouveauCours(30, {{PartieDivision, Anglais}});
        APoser = NouveauCours(40, {{Groupe, Latin}}, CoursSimple, ::APoser);
        NouveauCours(40, {{PartieDivision, Anglais}});
    }
    // A pupil of 2A and of the English part over the year.
    uint32_t Angliciste(const char16_t* ANom, double ADebutClasse = -1, double AFinClasse = -1) {
        const uint32_t e = NouvelEleve(ANom);
        Inscrire(e, Classe, Classe2A, ADebutClasse < 0 ? D0 : ADebutClasse, AFinClasse < 0 ? DN : AFinClasse);
        Inscrire(e, PartieDivision, Anglais, D0, DN);
        return e;
    }
    // The pupil's rows in the Latin part, as (first day, last day) from the year's first day.
    std::vector<std::pair<double, double>> DansLatinistes(TBaseXiBrv* ABase, uint32_t AEleve) const {
        std::vector<std::pair<double, double>> lignes;
        TXiRelationRessourceEleve* liens = ABase->XiRelationRessourceEleve();
        for (uint32_t n : liens->TousLesNumeros()) {
            TypeRelationRessourceEleve l{};
            liens->TryLireArticle(n, l);
            if (l.NumeroEleve == AEleve && l.GenreRessource == PartieDivision &&
                l.NumeroRessource == Latinistes)
                lignes.emplace_back(double(l.DateDebut) - D0, double(l.DateFin) - D0);
        }
        return lignes;
    }

    uint32_t Classe2A = 0, Anglais = 0, Latinistes = 0, Latin = 0, K1 = 0, K2 = 0, K3 = 0, KA = 0, Pere = 0,
             APoser = 0;
};

// The groups' courses that overlap are cancelled, a pupil whose English course meets the group's
// gets the group's course cancelled on its weeks and is then put in the group over his merged
// dates; the father and the unplaced course are left alone. The test class, part and courses are
// gone, the week locks back, and the cancellations and the membership are in the base's file.
TEST(OperationsRelationGroupeEleveVA, OverlapsAreCancelledAndAPupilIsRepairedThenAssigned) {
    TLatinEssai f;
    const uint32_t lou = f.Angliciste(u"Lou");
    TypeDomaine verrous;
    verrous.AjouterIntervalle(3, 4);
    TypeParametresVerrouSemaines verrou = f.Base()->ParametresConfiguration()->Valeurs().VerrouSemaines;
    verrou.FDomaineVerrouillage = verrous;
    f.Base()->ParametresConfiguration()->SetVerrouSemaines(verrou);
    f.Couple.Enregistrer();
    const std::vector<uint32_t> avant = Effectifs(f.Base());
    f.Convertisseur().AjouterRelation(lou, f.Latin, f.D0 + 10, f.D0 + 30.5);
    f.Convertisseur().AjouterRelation(lou, f.Latin, f.D0 + 25, f.D0 + 40);

    EXPECT_EQ(
        f.Convertir(),
        Format(
            u"******\r\nErreurs TCONVERTISSEURRELATIONGROUPEELEVEVRTAVANT22 (2) {"
            u"**** SUPERPOSITION DE COURS{** Cours d'enseignement normal en superposition sur l'TLX annuel "
            u"ou à la semaine.{Cours %d sur le domaine [1..52]}}, "
            u"**** PB AJOUT ELEVES AUX GROUPES{*** Pb d'ajout de l'élève %d de nom Lou aux groupes{"
            u"** Pour le groupe %d de nom LAT{* Superposition de cours de l'élève{"
            u"- Annulation de cours d'enseignement normal.{Cours %d sur le domaine [1..52]}}}}}}",
            f.K1, lou, f.Latin, f.K3));
    const TypeDomaine annee = CDomainePlein;
    EXPECT_EQ(f.Annule(f.Base(), f.K1), annee);
    EXPECT_EQ(f.Annule(f.Base(), f.K3), annee);
    for (uint32_t k : {f.K2, f.KA, f.Pere, f.APoser}) EXPECT_TRUE(f.Annule(f.Base(), k).EstVide()) << k;
    EXPECT_EQ(f.DansLatinistes(f.Base(), lou), (std::vector<std::pair<double, double>>{{10, 40}}));
    EXPECT_EQ(f.Base()->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage, verrous);
    EXPECT_EQ(Effectifs(f.Base()), avant) << "no test class, partition, part, course or link left";
    // The only links of parts are those the pupil's membership makes.
    TXiRelationPartiesDeClasse* liens = f.Base()->XiRelationPartiesDeClasse();
    for (uint32_t n : liens->TousLesNumeros()) {
        const TypeRelationPartiesDeClasse l = liens->GetArticleExistant(n)->Contenu();
        EXPECT_EQ(std::set<uint32_t>({l.NumeroPartie1, l.NumeroPartie2}),
                  std::set<uint32_t>({f.Anglais, f.Latinistes}));
    }

    std::unique_ptr<TCoupleBrvEssai> relue = f.Relire();
    EXPECT_EQ(f.Annule(relue->BaseXi.get(), f.K1), annee);
    EXPECT_EQ(f.Annule(relue->BaseXi.get(), f.K3), annee);
    EXPECT_EQ(f.DansLatinistes(relue->BaseXi.get(), lou), (std::vector<std::pair<double, double>>{{10, 40}}));
    EXPECT_EQ(relue->BaseXi->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage,
              verrous);
}

// With nothing gathered the groups' courses are still cleaned, the cancellations under a public
// holiday removed, and nobody is assigned.
TEST(OperationsRelationGroupeEleveVA, WithoutLinksTheGroupsCoursesAreStillCleaned) {
    TLatinEssai f;
    const uint32_t lou = f.Angliciste(u"Lou");
    // A holiday on the day of a group's course in week 10, and that course cancelled by hand on
    // that week.
    const double jourDuCours = double(f.Base()->ParametresAnnee()->DateDebutPremiereSemaine()) + 7 * 9 +
                               10 / f.Base()->ParametresGrille()->PlacesParJour();
    TypeJourFerie ferie{};
    f.Base()->XiJourFerie()->RemplirArticleDefaut(ferie);
    ferie.DateDebut = ferie.DateFin = jourDuCours;
    ferie.Libelle = u"Férié";
    const uint32_t jour = f.Base()->XiJourFerie()->CreerArticle(ferie);
    TypeAnnulationCours annulation{};
    f.Base()->XiAnnulationCours()->RemplirArticleDefaut(annulation);
    annulation.NumeroCours = f.K2;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation.AjouterSemaine(10);
    const uint32_t annuleeSousFerie = f.Base()->XiAnnulationCours()->CreerArticleSansControle(annulation);
    f.Couple.Enregistrer();
    // K2 is cancelled in week 10 when the overlaps are looked for: K1 is cancelled on the others.
    EXPECT_EQ(
        f.Convertir(),
        Format(
            u"******\r\nErreurs TCONVERTISSEURRELATIONGROUPEELEVEVRTAVANT22 (1) {"
            u"**** SUPERPOSITION DE COURS{** Cours d'enseignement normal en superposition sur l'TLX annuel "
            u"ou à la semaine.{Cours %d sur le domaine [1..9,11..52]}, "
            u"Amenagements à la semaine sous le jour férié numéro %d\r\n"
            u"Supression cours de subsitution et annulations sous le jour férié numéro %d\r\n"
            u"   Suppression article effectuée (Table TXiAnnulationCours ArticleNumero %d)}}",
            f.K1, jour, jour, annuleeSousFerie));
    for (uint32_t n : f.Base()->XiAnnulationCours()->TousLesNumeros())
        EXPECT_NE(f.Base()->XiAnnulationCours()->GetArticleExistant(n)->Contenu().NumeroCours, f.K2)
            << "the cancellation under the holiday is gone";
    EXPECT_TRUE(f.Annule(f.Base(), f.K3).EstVide());
    EXPECT_TRUE(f.DansLatinistes(f.Base(), lou).empty());
}

// What each pupil's assignment reports, after the groups' courses were cleaned.
TEST(OperationsRelationGroupeEleveVA, EachPairsReport) {
    const String nettoyage =
        u"**** SUPERPOSITION DE COURS{** Cours d'enseignement normal en superposition sur "
        u"l'TLX annuel ou à la semaine.{Cours 1 sur le domaine [1..52]}}";
    struct Cas {
        const char* Libelle;
        std::function<uint32_t(TLatinEssai&)> Eleve; // gathers the links, answers the pupil
        const char16_t* Attendu;                     // under the pupil's node
        std::vector<std::pair<double, double>> Latinistes;
    };
    const Cas cas[] = {
        {"a pupil who came after his group dates",
         [](TLatinEssai& f) {
             const uint32_t e = f.Angliciste(u"Lou");
             TypeEleve r = f.B().XiEleve()->GetArticleExistant(e)->Contenu();
             r.DateEntreeEtablissement = f.D0 + 90;
             f.B().XiEleve()->ModifierArticle(e, r);
             f.Convertisseur().AjouterRelation(e, f.Latin, f.D0 + 10, f.D0 + 40);
             return e;
         },
         u"Elève non présent dans l'établissement pour ses dates de groupe, ou dates de groupe incohérentes",
         {}},
        {"a pupil whose class covers part of the group's dates",
         [](TLatinEssai& f) {
             const uint32_t e = f.Angliciste(u"Lou", f.D0 + 10, f.D0 + 20);
             f.Convertisseur().AjouterRelation(e, f.Latin, f.D0 + 10, f.D0 + 40);
             return e;
         },
         u"** Pour le groupe 2 de nom LAT{* Superposition de cours de l'élève{- Annulation de cours "
         u"d'enseignement "
         u"normal.{Cours 3 sur le domaine [1..52]}}, Elève n'a pas de classe sur une partie des dates du "
         u"groupe}",
         {{10, 20}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TLatinEssai f;
        ASSERT_EQ(f.K1, 1u);
        ASSERT_EQ(f.Latin, 2u);
        const uint32_t e = c.Eleve(f);
        f.Couple.Enregistrer();
        const String rapport = f.Convertir();
        const String attendu =
            Format(u"*** Pb d'ajout de l'élève %d de nom Lou aux groupes{%s}", e, String(c.Attendu));
        EXPECT_NE(rapport.find(nettoyage), String::npos) << ToUtf8(rapport);
        EXPECT_NE(rapport.find(attendu), String::npos) << ToUtf8(rapport);
        EXPECT_EQ(f.DansLatinistes(f.Base(), e), c.Latinistes);
    }
}

// A group without a part in the pupil's class: the enrolment engine makes the group's part of the
// class and puts the pupil in it over his dates; the pupil gets no group row of his own.
TEST(OperationsRelationGroupeEleveVA, AGroupWithoutPartGetsTheClasssGeneratedPart) {
    TBaseGroupesVAEssai f;
    const uint32_t classe = f.NouvelleClasse(u"6A"), e = f.NouvelEleve(u"Martin"),
                   g = f.NouveauGroupe(u"Latin");
    f.Inscrire(e, Classe, classe, f.D0, f.DN);
    f.Couple.Enregistrer();
    f.Convertisseur().AjouterRelation(e, g, f.D0 + 30, f.D0 + 60);
    EXPECT_EQ(f.Convertir(), u"nil");
    const std::vector<uint32_t> parties =
        f.Base()->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(g, classe);
    ASSERT_EQ(parties.size(), 1u) << "the group's part of the class made";
    std::vector<std::tuple<TypeGenreRessource, uint32_t, double, double>> lignes;
    TXiRelationRessourceEleve* liens = f.Base()->XiRelationRessourceEleve();
    for (uint32_t n : liens->TousLesNumeros()) {
        const TypeRelationRessourceEleve l = liens->GetArticleExistant(n)->Contenu();
        if (l.NumeroEleve == e && l.GenreRessource != Classe)
            lignes.emplace_back(l.GenreRessource, l.NumeroRessource, double(l.DateDebut) - f.D0,
                                double(l.DateFin) - f.D0);
    }
    EXPECT_EQ(lignes, (std::vector<std::tuple<TypeGenreRessource, uint32_t, double, double>>{
                          {PartieDivision, parties[0], 30, 60}}));
}

// The groups' overlap report counts with the pupils' messages: one line of it and 300 pupils who
// are not in the school make 301, of which 300 are kept.
TEST(OperationsRelationGroupeEleveVA, TheOverlapLinesCountWithThePupilsMessages) {
    TLatinEssai f;
    f.Couple.Enregistrer();
    for (uint32_t e = 1000; e < 1300; ++e) f.Convertisseur().AjouterRelation(e, f.Latin, f.D0 + 1, f.D0 + 2);
    const String rapport = f.Convertir();
    EXPECT_EQ(rapport.find(
                  u"******\r\nExtrait des erreurs TCONVERTISSEURRELATIONGROUPEELEVEVRTAVANT22 (300 / 301) {"
                  u"**** SUPERPOSITION DE COURS{"),
              0u)
        << ToUtf8(rapport.substr(0, 300));
    size_t n = 0;
    for (size_t p = rapport.find(u"Elève non présent"); p != String::npos;
         p = rapport.find(u"Elève non présent", p + 1))
        ++n;
    EXPECT_EQ(n, 299u);
}

} // namespace essai_operations_relation_groupe_eleve_va
