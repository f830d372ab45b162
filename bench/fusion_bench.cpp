// A timetable merged into an empty base of the same grid and year by every timetable merger
// (the run of the merge tests, mode MF_Fusion, in one committed transaction of a destination
// over its own file), from generated sources of 1,000 and 10,000 placed courses, each with a
// teacher, a class and a room, its resources growing with it (a teacher for 10 courses, a class
// for 25, a room for 20, twelve subjects), so that each resource has as many courses at both
// sizes; both bases keep the grid and year of a new base. The reference, measured in the same run: reading the same source file into a fresh
// base (which the merge does before it starts).
//
// Goals: the cost per course at 10,000 at most 1.5 times the cost at 1,000 ("dix_mille_sur_mille");
// the merge at most 20 times the read of its source ("sur_reference_1000", "sur_reference_10000",
// reported). The sources are made and saved once per size, untimed; a fresh destination is made
// for each merge, untimed. Each side is timed in the thread's processor time.
//
// Pupils: 1,000 and 10,000 pupils, each with two guardians, an address for each guardian and the
// two logins of each person, merged by the same run into a base holding as many other pupils
// (so that recognising a pupil or a guardian searches a destination as large as the source).
// Goals: the cost per pupil at 10,000 at most 1.5 times that at 1,000 ("eleves_dix_mille_sur_mille");
// the merge at most 5 times creating the same rows through the tables, in one transaction, into
// such a base ("sur_reference_1000", "sur_reference_10000", reported).

#include "bench/RatiosBanc.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "merge/tests/FusionEmploiDuTempsEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace fusion_banc {

String Nom(const char16_t* APrefixe, uint32_t ARang) { return APrefixe + FromUtf8(std::to_string(ARang)); }

// The source of a size, saved in its file.
struct TSourceBanc {
    explicit TSourceBanc(uint32_t ANombre) : Nombre(ANombre) {
        // The grid and year of a new base, as the destination's.
        TBaseXiBrv* b = Base.Base();
        const uint32_t places = b->ParametresGrille()->PlacesParSemaine();
        ComPtr<ITransactionBase> transaction;
        b->DebuterTransaction(false, transaction);
        std::vector<uint32_t> matieres, professeurs, classes, salles;
        for (uint32_t i = 0; i < 12; ++i) {
            TypeMatiere m{};
            b->XiMatiere()->RemplirArticleDefaut(m);
            m.Libelle = Nom(u"Matiere ", i);
            m.Code = Nom(u"M", i);
            matieres.push_back(b->XiMatiere()->CreerArticle(m));
        }
        // Teachers through their service, which gives each his logins and constraints.
        ComPtr<IServiceProfesseur> service = Base.Service<IServiceProfesseur>();
        for (uint32_t i = 0; i < ANombre / 10; ++i) {
            uint32_t n = 0;
            service->Creer(Nom(u"PROF", i), u"P", n);
            professeurs.push_back(n);
        }
        for (uint32_t i = 0; i < ANombre / 25; ++i) {
            TypeContraintesClasse contraintes;
            b->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
            TypeClasse c;
            b->XiClasse()->RemplirArticleDefaut(c);
            c.Nom = Nom(u"C", i);
            c.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
            classes.push_back(b->XiClasse()->CreerArticle(c));
        }
        const uint32_t site = b->XiSite()->NumeroSitePrincipal();
        for (uint32_t i = 0; i < ANombre / 20; ++i) {
            TypeSalle s{};
            b->XiSalle()->RemplirArticleDefaut(s);
            s.Nom = Nom(u"S", i);
            s.NumeroSite = site;
            salles.push_back(b->XiSalle()->CreerArticle(s));
        }
        TXiCours* cours = b->XiCours();
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeCours c;
            cours->RemplirArticleDefaut(c);
            c.NumeroSite = site;
            c.NumeroMatiere = matieres[i % matieres.size()];
            c.Etat = Pose;
            c.Place = i % places;
            c.Duree = 1;
            c.DomainePotentiel = CDomainePlein;
            c.DomaineCours = CDomainePlein;
            c.IdentifiantCours = cours->NouvelIdentifiantCours();
            const uint32_t n = cours->CreerArticle(c);
            c.NumeroCoursPere = n;
            cours->ModifierArticle(n, c);
            const std::pair<TypeGenreRessource, uint32_t> ressources[] = {
                {Professeur, professeurs[i % professeurs.size()]},
                {Classe, classes[i % classes.size()]},
                {TypeGenreRessource::Salle, salles[i % salles.size()]}};
            for (auto [genre, ressource] : ressources) {
                TypeRelationCoursRessource r{};
                b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
                r.NumeroCours = n;
                r.GenreRessource = genre;
                r.NumeroRessource = ressource;
                r.DomaineRelation = CDomainePlein;
                r.NumeroMatiere = c.NumeroMatiere;
                b->XiRelationCoursRessource()->CreerArticle(r);
            }
        }
        transaction->Valider();
        ComPtr<IResultat> enregistrement;
        Base.Couple.Net->Enregistrer(nullptr, enregistrement);
        if (enregistrement && enregistrement->EstErreur()) throw Exception(u"the bench's source could not be saved");
        // A base holds its file while it is open: the reference reads a copy.
        Fichier = Base.Dossier.Nom("lue.tlx");
        std::filesystem::copy_file(ToUtf8(Base.Couple.Net->NomFichier()), ToUtf8(Fichier));
        NombreCours = cours->NombreArticles();
    }

    // Seconds of one merge into a fresh destination (made and freed untimed).
    double TempsFusion(bool& AErreur) {
        auto destination = std::make_unique<TBaseBrvFusionEssai>();
        const size_t avant = destination->Base()->XiCours()->NombreArticles();
        const double t0 = TempsProcesseur();
        const std::string erreurs = TFusionEmploiDuTempsEssai::Executer(Base, *destination);
        const double t = TempsProcesseur() - t0;
        if (!erreurs.empty() || destination->Base()->XiCours()->NombreArticles() != avant + Nombre) AErreur = true;
        return t;
    }

    // Seconds to read the source's file into a fresh base (made and freed untimed).
    double TempsLecture(bool& AErreur) const {
        auto couple = std::make_unique<TCoupleBrvEssai>();
        const double t0 = TempsProcesseur();
        ComPtr<IResultat> r = couple->Lire(Fichier);
        const double t = TempsProcesseur() - t0;
        if ((r && r->EstErreur()) || couple->BaseXi->XiCours()->NombreArticles() != NombreCours) AErreur = true;
        return t;
    }

    TBaseBrvFusionEssai Base;
    uint32_t Nombre;
    String Fichier;
    size_t NombreCours = 0;
};

TSourceBanc& Source(uint32_t ANombre) {
    static std::map<uint32_t, std::unique_ptr<TSourceBanc>> sources;
    std::unique_ptr<TSourceBanc>& s = sources[ANombre];
    if (!s) s = std::make_unique<TSourceBanc>(ANombre);
    return *s;
}

void BM_Fusion_SourceDansBaseVide(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(
            AEtat, ToursBanc(3), 1000, 10000,
            [](uint32_t ANombre, bool AReference, bool& AErreur) {
                TSourceBanc& s = Source(ANombre);
                return AReference ? s.TempsLecture(AErreur) : s.TempsFusion(AErreur);
            },
            "dix_mille_sur_mille", 1.5, 20, "a merge reported errors or left other courses than its source's");
}
BENCHMARK(BM_Fusion_SourceDansBaseVide)->Unit(benchmark::kMillisecond)->Iterations(1);

// ANombre pupils named after APrefixe, each with two guardians, their addresses and everyone's
// two logins, written through the tables in the base's current transaction.
void RemplirEleves(TBaseXiBrv* ABase, const String& APrefixe, uint32_t ANombre) {
    const uint32_t civilite =
        ABase->XiCivilite()->IndexOrigine->ChercherPremier(TypeCivilite{0, OCC_Pre_Madame, {}}, 1);
    const auto login = [&](const String& ATexte, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
        TypeAuthentifiant a{};
        ABase->XiAuthentifiant()->RemplirArticleDefaut(a);
        a.GenreAuthentifiant = AGenre;
        a.GenreConnexion = AConnexion;
        a.Login.DeChaine(ATexte);
        a.MotDePasse.DeChaine(u"mdp-" + ATexte);
        return ABase->XiAuthentifiant()->CreerArticle(a);
    };
    for (uint32_t i = 0; i < ANombre; ++i) {
        const String rang = FromUtf8(std::to_string(i));
        TypeEleve e{};
        ABase->XiEleve()->RemplirArticleDefaut(e);
        e.Nom = APrefixe + rang;
        e.Prenom = u"Eleve";
        e.InfoNaissance.Date = EncodeDate(2010, 1 + i % 12, 1 + i % 28);
        e.NumeroNational = APrefixe + u"-NN-" + rang;
        e.NumeroAuthentifiant = login(APrefixe + u"e" + rang, GAut_Brivel, GConnex_Eleves);
        e.NumeroAuthentifiantENT = login(APrefixe + u"e" + rang, GAut_ENT, GConnex_Eleves);
        const uint32_t eleve = ABase->XiEleve()->CreerArticle(e);
        for (uint32_t legal = 1; legal <= 2; ++legal) {
            const String qui = APrefixe + u"r" + FromUtf8(std::to_string(legal)) + u"-" + rang;
            TypeCoordonnees c{};
            ABase->XiCoordonnees()->RemplirArticleDefaut(c);
            c.Adresse1 = u"rue " + qui;
            TypeResponsable r{};
            ABase->XiResponsable()->RemplirArticleDefaut(r);
            r.Nom = APrefixe + rang;
            r.Prenoms = legal == 1 ? u"Anne" : u"Paul";
            r.NumeroCivilite = civilite;
            r.NumeroCoordonnees = ABase->XiCoordonnees()->CreerArticle(c);
            r.NumeroAuthentifiant = login(qui, GAut_Brivel, GConnex_Resp);
            r.NumeroAuthentifiantENT = login(qui, GAut_ENT, GConnex_Resp);
            TypeRelationEleveResponsable lien{};
            ABase->XiRelationEleveResponsable()->RemplirArticleDefaut(lien);
            lien.NumeroEleve = eleve;
            lien.NumeroResponsable = ABase->XiResponsable()->CreerArticle(r);
            lien.ResponsableLegal = legal;
            ABase->XiRelationEleveResponsable()->CreerArticle(lien);
        }
    }
}

// A base holding ANombre pupils of the prefix, committed.
std::unique_ptr<TBaseBrvFusionEssai> BaseEleves(const String& APrefixe, uint32_t ANombre) {
    auto base = std::make_unique<TBaseBrvFusionEssai>();
    ComPtr<ITransactionBase> transaction;
    base->Base()->DebuterTransaction(false, transaction);
    RemplirEleves(base->Base(), APrefixe, ANombre);
    transaction->Valider();
    return base;
}

// The pupils' source of a size, made once.
TBaseBrvFusionEssai& SourceEleves(uint32_t ANombre) {
    static std::map<uint32_t, std::unique_ptr<TBaseBrvFusionEssai>> sources;
    std::unique_ptr<TBaseBrvFusionEssai>& s = sources[ANombre];
    if (!s) s = BaseEleves(u"SRC", ANombre);
    return *s;
}

// Seconds of the merge of the source, or of creating its rows through the tables, into a fresh
// base holding as many other pupils (made and freed untimed). Either way the base ends with
// twice the pupils and four times the guardians.
double TempsEleves(uint32_t ANombre, bool AReference, bool& AErreur) {
    TBaseBrvFusionEssai& source = SourceEleves(ANombre);
    std::unique_ptr<TBaseBrvFusionEssai> destination = BaseEleves(u"DST", ANombre);
    TBaseXiBrv* d = destination->Base();
    std::string erreurs;
    const double t0 = TempsProcesseur();
    if (AReference) {
        ComPtr<ITransactionBase> transaction;
        d->DebuterTransaction(false, transaction);
        RemplirEleves(d, u"SRC", ANombre);
        transaction->Valider();
    } else
        erreurs = TFusionEmploiDuTempsEssai::Executer(source, *destination);
    const double t = TempsProcesseur() - t0;
    if (!erreurs.empty() || d->XiEleve()->NombreArticles() != 2 * ANombre ||
        d->XiResponsable()->NombreArticles() != 4 * ANombre ||
        d->XiRelationEleveResponsable()->NombreArticles() != 4 * ANombre)
        AErreur = true;
    return t;
}

void BM_Fusion_ElevesDansBaseAussiGrande(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(AEtat, ToursBanc(3), 1000, 10000, TempsEleves,
                                          "eleves_dix_mille_sur_mille", 1.5, 5,
                                          "a merge reported errors or left other pupils or guardians than expected",
                                          "eleve");
}
BENCHMARK(BM_Fusion_ElevesDansBaseAussiGrande)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace fusion_banc
