#include "engine/meetings/ParcoursBaseXi.h"

#include "engine/meetings/SauvegardeCourant.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/valuetypes/Temps.h"
#include "foundation/collections/EnsembleDe.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

int32_t NombreRelationsRessource = 0;
int32_t NombreRelationsFusionnees = 0;

namespace {

// Lists and sets lent to the walks by depth: a walk reads its members before it calls the
// procedure (which may move the current articles or start another walk), and each depth keeps
// its storage from one walk to the next, so that evaluations do not allocate. Main thread only.
template <class T>
class TEmpruntParProfondeur {
public:
    TEmpruntParProfondeur() {
        if (s_Reserve.size() <= s_Pris) s_Reserve.push_back(std::make_unique<T>());
        FObjet = s_Reserve[s_Pris++].get();
        FObjet->clear();
    }
    ~TEmpruntParProfondeur() { --s_Pris; }
    TEmpruntParProfondeur(const TEmpruntParProfondeur&) = delete;
    TEmpruntParProfondeur& operator=(const TEmpruntParProfondeur&) = delete;
    T& operator*() const { return *FObjet; }

private:
    static inline std::vector<std::unique_ptr<T>> s_Reserve;
    static inline size_t s_Pris = 0;
    T* FObjet;
};

// A set of numbers whose clear keeps the storage.
struct TypeEnsembleEmprunte : TypeEnsembleCardinal {
    void clear() { Clear(); }
};

bool Acceder(TXiCourant* ATable, uint32_t ANumero) {
    return ANumero != 0 && ATable->GestionCourant()->Acceder(ANumero);
}

bool DomaineAvecSemaine(const TypeDomaine& ADomaine) { return ADomaine.Semaines() != 0; }

int32_t NombreOccurrences(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    if (AGenre == Professeur) {
        TArticle<TypeProfesseur>* a = ABase->XiProfesseur()->GetArticle(ANumero, 0);
        return a ? a->Contenu().NombreDOccurences : 0;
    }
    if (AGenre == Salle) {
        TArticle<TypeSalle>* a = ABase->XiSalle()->GetArticle(ANumero, 0);
        return a ? a->Contenu().NombreDOccurences : 0;
    }
    TXiClientServeur_* table = ABase->GetTableRessource(AGenre);
    return table && table->Existe(ANumero) ? 1 : 0;
}

// Calls the procedure for the resource just made current, with the year's weeks.
bool AppelerRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                      TypeProcedureParcoursBaseXiObject AProc, void* AParametre) {
    TypeRessourceParcourue r{AParametre, AGenre, ANumero, NombreOccurrences(ABase, AGenre, ANumero),
                             ABase->ParametresAnnee()->DomaineAnnee()};
    return AProc(ABase, &r);
}

// Makes the resource current and calls for it; False when it cannot be made current.
bool VisiterRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                      TypeProcedureParcoursBaseXiObject AProc, void* AParametre) {
    if (!Acceder(ABase->GetTableRessource(AGenre), ANumero)) return false;
    return AppelerRessource(ABase, AGenre, ANumero, AProc, AParametre);
}

bool RessourceEtLieesPartie(TBaseXiBrv* ABase, uint32_t APartie, TypeProcedureParcoursBaseXiObject AProc,
                            void* AParametre, bool AAvecSousRessources, bool AAvecContenant, bool AAvecGroupes) {
    const TEmpruntParProfondeur<TypeEnsembleEmprunte> emprunt;
    TypeEnsembleCardinal& vues = *emprunt; // each part once
    auto groupes = [&](TBaseXiBrv*, void*) {
        return AppelerRessource(ABase, Groupe, NumeroRessourceCourante(ABase, Groupe), AProc, AParametre);
    };
    if (AAvecGroupes && ParcourirGroupesDeLaComposante(ABase, PartieDivision, APartie, groupes, nullptr)) return true;
    if (AAvecContenant) {
        const uint32_t classe = ABase->XiPartieDeClasse()->GetNumeroClasse(APartie);
        TSauvegardeCourant s(ABase->XiClasse());
        if (VisiterRessource(ABase, Classe, classe, AProc, AParametre)) return true;
    }
    vues.Add(APartie);
    if (VisiterRessource(ABase, PartieDivision, APartie, AProc, AParametre)) return true;
    if (!AAvecSousRessources) return false;
    auto liees = [&](TBaseXiBrv*, void*) {
        const uint32_t p = NumeroRessourceCourante(ABase, PartieDivision);
        if (!vues.Add(p)) return false;
        return AppelerRessource(ABase, PartieDivision, p, AProc, AParametre);
    };
    return ParcourirPartiesLiees(ABase, APartie, liees, nullptr);
}

bool RessourceEtLieesSalle(TBaseXiBrv* ABase, uint32_t ASalle, TypeProcedureParcoursBaseXiObject AProc,
                           void* AParametre, bool AAvecSousRessources, bool AAvecContenant, bool AViaGroupeRacine) {
    TXiSalle* salles = ABase->XiSalle();
    const uint32_t k = ABase->XiRelationSalles()->GenreSalleDansGroupes(ASalle);
    auto courante = [&] { return salles->GestionCourant()->NumeroArticleCourant(); };
    if (k == 1) return AppelerRessource(ABase, Salle, ASalle, AProc, AParametre);
    if (AViaGroupeRacine && (k == 2 || AccederGroupeRacineDeLaSalle(ABase, ASalle))) {
        const uint32_t racine = courante();
        if (AppelerRessource(ABase, Salle, racine, AProc, AParametre)) return true;
        auto membre = [&](TBaseXiBrv*, void*) { return AppelerRessource(ABase, Salle, courante(), AProc, AParametre); };
        return ParcourirSallesDuGroupe(ABase, racine, membre, nullptr, 7);
    }
    bool arret = false;
    if (AAvecContenant && (k & 4) && AccederGroupeDeLaSalle(ABase, ASalle))
        arret = AppelerRessource(ABase, Salle, courante(), AProc, AParametre);
    Acceder(salles, ASalle);
    if (arret) return true;
    if (AAvecSousRessources && ((k & 2) || (AAvecContenant && AccederGroupeDeLaSalle(ABase, ASalle)))) {
        const uint32_t groupe = courante();
        if ((k & 2) && VisiterRessource(ABase, Salle, ASalle, AProc, AParametre)) return true;
        auto membre = [&](TBaseXiBrv*, void*) { return AppelerRessource(ABase, Salle, courante(), AProc, AParametre); };
        return ParcourirSallesDuGroupe(ABase, (k & 2) ? ASalle : groupe, membre, nullptr, 7);
    }
    return AppelerRessource(ABase, Salle, ASalle, AProc, AParametre);
}

// Asks the memory for the links of the ranks [ARang, ARang + CLiensAnticipes) of the index that
// still belong to the walk, and for the start of their courses. In a large base a resource's
// links and courses lie far apart: read one after the other, each costs a wait for memory;
// asked for together, the waits overlap. Only reads: the walk itself is unchanged. Returns the
// rank from which the next batch is to be asked for.
constexpr int32_t CLiensAnticipes = 16;

template <class FCle>
int32_t AnticiperLiens(TIndexComparaison<TypeRelationCoursRessource>* AIndex, int32_t ARang, FCle AMemeCle,
                       const TXiCours* ACours) {
    const TXi* liens = AIndex->Table();
    std::array<uint32_t, CLiensAnticipes> numeros{};
    int32_t nombre = 0;
    for (; nombre < CLiensAnticipes; ++nombre) {
        const uint32_t n = AIndex->NumeroDeRang(ARang + nombre);
        if (n == 0) break;
        numeros[size_t(nombre)] = n;
        __builtin_prefetch(liens->Slots() + n - 1);
    }
    std::array<const TArticle<TypeRelationCoursRessource>*, CLiensAnticipes> articles{};
    for (int32_t i = 0; i < nombre; ++i) {
        articles[size_t(i)] =
            static_cast<const TArticle<TypeRelationCoursRessource>*>(liens->GetArticle(numeros[size_t(i)], 0));
        if (articles[size_t(i)]) __builtin_prefetch(&articles[size_t(i)]->Contenu());
    }
    int32_t i = 0;
    for (; i < nombre; ++i) {
        if (!articles[size_t(i)]) continue;
        const TypeRelationCoursRessource& l = articles[size_t(i)]->Contenu();
        if (!AMemeCle(l)) break;
        numeros[size_t(i)] = l.NumeroCours;
        if (ACours && ACours->Existe(l.NumeroCours)) __builtin_prefetch(ACours->Slots() + l.NumeroCours - 1);
    }
    // The course made current is copied whole: its record is asked for whole, within a bound.
    const int32_t taille = ACours ? std::min(int32_t(ACours->InfosArticle().TailleRecord), 512) : 0;
    if (ACours)
        for (int32_t k = 0; k < i; ++k)
            if (articles[size_t(k)])
                if (const TArticle<TypeCours>* c = ACours->GetArticle(numeros[size_t(k)], 0))
                    for (int32_t o = 0; o < taille + 63; o += 64)
                        __builtin_prefetch(reinterpret_cast<const char*>(&c->Contenu()) + o);
    // A batch cut short by the end of the resource's links asks for nothing more.
    return i < CLiensAnticipes ? INT32_MAX : ARang + CLiensAnticipes;
}

// The walk of the links of one resource (or of one course) through the index, with merging of
// consecutive links of the same course and resource. AMemeCle tells whether a link still
// belongs to the walk; AMemeFusion() whether such links merge. AVisite gets the course, the
// first and last link numbers, the union of their weeks and their count. With ACours, the links
// and their courses are asked for from memory a batch ahead of the walk. ARang, when not 0, is
// where the index's search for the key would start the walk.
template <class FCle, class FFusion, class FVisite>
bool ParcourirLiens(TIndexComparaison<TypeRelationCoursRessource>* AIndex,
                    const TypeRelationCoursRessource& ACle, int32_t AChamps, FCle AMemeCle,
                    FFusion AMemeFusion, FVisite AVisite, const TXiCours* ACours = nullptr,
                    int32_t ARang = 0) {
    bool trouve = false;
    TParcoursIndex<TypeRelationCoursRessource> p;
    p.DepuisRang(AIndex, ARang != 0 ? ARang : AIndex->ChercherRang(ACle, AChamps, trouve));
    int32_t anticipe = ACours && p.Rang() >= 1 ? AnticiperLiens(AIndex, p.Rang(), AMemeCle, ACours) : INT32_MAX;
    bool encore = p.Suivant();
    while (encore && AMemeCle(p.Article())) {
        if (p.Rang() >= anticipe) anticipe = AnticiperLiens(AIndex, anticipe, AMemeCle, ACours);
        const uint32_t premier = p.Numero();
        // The fields the merging and the visit read, not the record (its group name is a string).
        const TypeRelationCoursRessource& premierLien = p.Article();
        const uint32_t cours = premierLien.NumeroCours, ressource = premierLien.NumeroRessource;
        const TypeGenreRessource genre = premierLien.GenreRessource;
        uint32_t dernier = premier;
        TypeDomaine union_ = premierLien.DomaineRelation * CMasqueDomaine;
        int32_t fusionnes = 1;
        encore = p.Suivant();
        while (encore && AMemeFusion() && AMemeCle(p.Article()) && p.Article().NumeroCours == cours &&
               p.Article().GenreRessource == genre && p.Article().NumeroRessource == ressource) {
            union_.AjouterDomaine(p.Article().DomaineRelation);
            dernier = p.Numero();
            ++fusionnes;
            encore = p.Suivant();
        }
        if (AVisite(cours, premier, dernier, union_, fusionnes)) return true;
    }
    return false;
}

bool AppelSelonSemaines(const TypeOptionsSemainesParcours& AOptions, const TypeDomaine& W, const TypeDomaine& D) {
    return AOptions.SansFiltre || !W.EstDisjoint(D) || (AOptions.AvecDomainesVides && !DomaineAvecSemaine(W));
}

bool ArretSurDomaineVide(const TypeOptionsSemainesParcours& AOptions, const TypeDomaine& ADomaine) {
    return !AOptions.SansFiltre && !AOptions.AvecDomainesVides && !DomaineAvecSemaine(ADomaine);
}

// A course's link to a resource with the links that follow it for the same course and resource
// (when AFusion): their weeks in ADomaine joined into AW, ADernier left on the last one joined;
// answers how many of them (the first included) have weeks there.
int32_t FusionnerLiensRessourceDuCours(TParcoursIndex<TypeRelationCoursRessource>& p, bool& AEncore, uint32_t ACours,
                                       TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
                                       bool AFusion, TypeDomaine& AW, uint32_t& ADernier) {
    int32_t nombre = DomaineAvecSemaine(AW) ? 1 : 0;
    if (!AFusion) return nombre;
    while (AEncore && p.Article().NumeroCours == ACours && p.Article().GenreRessource == AGenre &&
           p.Article().NumeroRessource == ARessource) {
        const TypeDomaine d = p.Article().DomaineRelation * ADomaine;
        AW.AjouterDomaine(d);
        if (DomaineAvecSemaine(d)) ++nombre;
        ADernier = p.Numero();
        AEncore = p.Suivant();
    }
    return nombre;
}
bool RessourcesDuCours(TBaseXiBrv* ABase, uint32_t ACours, bool AParGenre, TypeGenreRessource AGenre,
                       TypeProcedureParcoursBaseXiObject AProc, void* AParametre, TypeOptionsSemainesParcours AOptions,
                       const TypeDomaine& ADomaine) {
    if (ArretSurDomaineVide(AOptions, ADomaine)) return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    TSauvegardeCourant sl(liens), sp(ABase->XiProfesseur()), sg(ABase->XiGroupe()), sc(ABase->XiClasse()),
        sd(ABase->XiPartieDeClasse()), ss(ABase->XiSalle());
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ACours;
    cle.GenreRessource = AGenre;
    auto memeCle = [&](const TypeRelationCoursRessource& L) {
        return L.NumeroCours == ACours && (!AParGenre || L.GenreRessource == AGenre);
    };
    TParcoursIndex<TypeRelationCoursRessource> p = liens->ParcoursLiensDuCours(cle, AParGenre ? 2 : 1);
    bool encore = p.Suivant();
    while (encore && memeCle(p.Article())) {
        const TypeGenreRessource genre = p.Article().GenreRessource;
        const uint32_t ressource = p.Article().NumeroRessource;
        uint32_t dernier = p.Numero();
        TypeDomaine w = p.Article().DomaineRelation * ADomaine;
        encore = p.Suivant();
        if (!Acceder(ABase->GetTableRessource(genre), ressource)) continue;
        const int32_t occurrences = NombreOccurrencesRessourceCourante(ABase, genre);
        NombreRelationsRessource = FusionnerLiensRessourceDuCours(p, encore, ACours, genre, ressource, ADomaine,
                                                                  !AOptions.SansFusion && occurrences >= 2, w,
                                                                  dernier);
        if (!AOptions.SansFiltre && !DomaineAvecSemaine(w) && !AOptions.AvecDomainesVides) continue;
        Acceder(liens, dernier);
        TypeRessourceParcourue r{AParametre, genre, ressource, occurrences, w};
        TSauvegardeCourant sco(ABase->XiCours());
        if (AProc(ABase, &r)) return true;
    }
    return false;
}

} // namespace

uint32_t NumeroRessourceCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre) {
    TXiClientServeur_* table = ABase->GetTableRessource(AGenre);
    return table ? table->GestionCourant()->NumeroArticleCourant() : 0;
}

int32_t NombreOccurrencesRessourceCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre) {
    if (AGenre == Professeur) return ABase->XiProfesseur()->Courant().Contenu.NombreDOccurences;
    if (AGenre == Salle) return ABase->XiSalle()->Courant().Contenu.NombreDOccurences;
    return 1;
}

uint32_t NumeroArticleCourantDispo(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenreArticle) {
    switch (AGenreArticle) {
    case GA_Professeur: return ABase->XiProfesseur()->GestionCourant()->NumeroArticleCourant();
    case GA_Classe: return ABase->XiClasse()->GestionCourant()->NumeroArticleCourant();
    case GA_Salle: return ABase->XiSalle()->GestionCourant()->NumeroArticleCourant();
    case GA_Cours: return ABase->XiCours()->GestionCourant()->NumeroArticleCourant();
    }
    return 0;
}

void ChaineEnHeuresMinutes(const String& ATexte, int32_t& AHeures, int32_t& AMinutes, int32_t ADefautHeures,
                           int32_t ADefautMinutes) {
    const char16_t separateurs[] = {CCaractereHeures[0], TCustomTime::SeparateurHeureEtranger(), 0};
    const size_t pos = ATexte.find_first_of(separateurs);
    String heures = Trim(ATexte.substr(0, pos));
    String minutes = pos == String::npos ? String() : Trim(ATexte.substr(pos + 1));
    if (minutes.empty()) minutes = u"0";
    int32_t h = 0, m = 0;
    if (TryStrToInt(heures, h) && TryStrToInt(minutes, m)) {
        AHeures = h;
        AMinutes = m;
    } else {
        AHeures = ADefautHeures;
        AMinutes = ADefautMinutes;
    }
}

bool ParcourirRessourceEtLiees(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeProcedureParcoursBaseXiObject AProc,
                               void* AParametre, bool AAvecSousRessources, bool AAvecContenant, bool AAvecGroupes,
                               bool AViaGroupeRacine) {
    TXiClientServeur_* table = ABase->GetTableRessource(AGenre);
    if (!table || AGenre > Salle) return false;
    const uint32_t r = table->GestionCourant()->NumeroArticleCourant();
    TSauvegardeCourant s(table);
    switch (AGenre) {
    case Professeur: return AppelerRessource(ABase, Professeur, r, AProc, AParametre);
    case Groupe: {
        if (AppelerRessource(ABase, Groupe, r, AProc, AParametre)) return true;
        if (!AAvecSousRessources) return false;
        TSauvegardeCourant sc(ABase->XiClasse()), sp(ABase->XiPartieDeClasse());
        TypeEnsembleCardinal vues;
        auto composante = [&](TBaseXiBrv*, void* AR) {
            auto* c = static_cast<TypeRessourceParcourue*>(AR);
            if (c->Genre == PartieDivision && !vues.Add(c->Numero)) return false;
            return AppelerRessource(ABase, c->Genre, c->Numero, AProc, AParametre);
        };
        return ParcourirComposantesDuGroupe(ABase, r, composante, nullptr);
    }
    case Classe: {
        auto groupe = [&](TBaseXiBrv*, void*) {
            return AppelerRessource(ABase, Groupe, NumeroRessourceCourante(ABase, Groupe), AProc, AParametre);
        };
        if (AAvecGroupes && ParcourirGroupesDeLaComposante(ABase, Classe, r, groupe, nullptr)) return true;
        if (AppelerRessource(ABase, Classe, r, AProc, AParametre)) return true;
        if (!AAvecSousRessources) return false;
        auto partie = [&](TBaseXiBrv*, void*) {
            return AppelerRessource(ABase, PartieDivision, NumeroRessourceCourante(ABase, PartieDivision), AProc,
                                    AParametre);
        };
        return ParcourirPartiesDeLaClasse(ABase, r, partie, nullptr);
    }
    case PartieDivision:
        return RessourceEtLieesPartie(ABase, r, AProc, AParametre, AAvecSousRessources, AAvecContenant, AAvecGroupes);
    case Salle:
        return RessourceEtLieesSalle(ABase, r, AProc, AParametre, AAvecSousRessources, AAvecContenant,
                                     AViaGroupeRacine);
    }
    return false;
}

bool ParcourirRessourceEtLieesNumero(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                     TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                     bool AAvecSousRessources, bool AAvecContenant, bool AAvecGroupes,
                                     bool AViaGroupeRacine) {
    TXiClientServeur_* table = ABase->GetTableRessource(AGenre);
    if (!table || AGenre > Salle) return false;
    TSauvegardeCourant s(table);
    if (!Acceder(table, ANumero)) return false;
    return ParcourirRessourceEtLiees(ABase, AGenre, AProc, AParametre, AAvecSousRessources, AAvecContenant,
                                     AAvecGroupes, AViaGroupeRacine);
}

bool ParcourirSallesDuGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, TypeProcedureParcoursBaseXiObject AProc,
                             void* AParametre, uint32_t AFiltre) {
    TXiRelationSalles* relations = ABase->XiRelationSalles();
    TXiSalle* salles = ABase->XiSalle();
    TSauvegardeCourant s(salles);
    // The members are read first: the procedure may move the relations' current article.
    for (uint32_t salle : relations->NumerosSallesDirectesDuGroupe(AGroupe)) {
        if (!Acceder(salles, salle)) continue;
        if (salles->EstMultiOccurrence(salle)) {
            if ((AFiltre & 2) && AProc(ABase, AParametre)) return true;
            if ((AFiltre & 4) && ParcourirSallesDuGroupe(ABase, salle, AProc, AParametre, 1)) return true;
        } else if ((AFiltre & 1) && AProc(ABase, AParametre)) {
            return true;
        }
    }
    return false;
}

bool AccederGroupeDeLaSalle(TBaseXiBrv* ABase, uint32_t ASalle) {
    return Acceder(ABase->XiSalle(), ABase->XiRelationSalles()->GroupeDeLaSalle(ASalle));
}

bool AccederGroupeRacineDeLaSalle(TBaseXiBrv* ABase, uint32_t ASalle) {
    return Acceder(ABase->XiSalle(), ABase->XiRelationSalles()->GroupeRacineDeLaSalle(ASalle));
}

namespace {

// Makes each number current in the table and calls the procedure.
template <class C>
bool ParcourirNumeros(TBaseXiBrv* ABase, TXiCourant* ATable, const C& ANumeros,
                      TypeProcedureParcoursBaseXiObject AProc, void* AParametre) {
    TSauvegardeCourant s(ATable);
    for (uint32_t n : ANumeros)
        if (Acceder(ATable, n) && AProc(ABase, AParametre)) return true;
    return false;
}

} // namespace

bool ParcourirPartiesLiees(TBaseXiBrv* ABase, uint32_t APartie, TypeProcedureParcoursBaseXiObject AProc,
                           void* AParametre) {
    // NumerosPartiesLiees, into a lent list.
    TXiRelationPartiesDeClasse* relations = ABase->XiRelationPartiesDeClasse();
    const TEmpruntParProfondeur<std::vector<uint32_t>> emprunt;
    std::vector<uint32_t>& parties = *emprunt;
    TypeRelationPartiesDeClasse cle{};
    cle.NumeroPartie1 = APartie;
    relations->IndexPartie1Partie2->NumerosCorrespondants(cle, 1, parties);
    for (uint32_t& n : parties) n = relations->GetArticleExistant(n)->Contenu().NumeroPartie2;
    return ParcourirNumeros(ABase, ABase->XiPartieDeClasse(), parties, AProc, AParametre);
}

bool ParcourirPartiesDeLaClasse(TBaseXiBrv* ABase, uint32_t AClasse, TypeProcedureParcoursBaseXiObject AProc,
                                void* AParametre) {
    // NumerosPartiesDeLaClasse, into a lent list.
    const TEmpruntParProfondeur<std::vector<uint32_t>> emprunt;
    std::vector<uint32_t>& parties = *emprunt;
    TypePartieDeClasse cle{};
    cle.NumeroClasse = AClasse;
    ABase->XiPartieDeClasse()->IndexClasse->NumerosCorrespondants(cle, 1, parties);
    return ParcourirNumeros(ABase, ABase->XiPartieDeClasse(), parties, AProc, AParametre);
}

bool ParcourirPartiesDeLaPartition(TBaseXiBrv* ABase, uint32_t APartition, TypeProcedureParcoursBaseXiObject AProc,
                                   void* AParametre) {
    TypeEnsembleCardinal parties;
    parties.AddNotSorted(ABase->XiPartieDeClasse()->NumerosPartiesDeLaPartition(APartition));
    return ParcourirNumeros(ABase, ABase->XiPartieDeClasse(), parties, AProc, AParametre);
}

bool ParcourirPartitionsDeLaClasse(TBaseXiBrv* ABase, uint32_t AClasse, TypeProcedureParcoursBaseXiObject AProc,
                                   void* AParametre) {
    return ParcourirNumeros(ABase, ABase->XiPartition(), ABase->XiPartition()->NumerosPartitionsDeLaClasse(AClasse),
                            AProc, AParametre);
}

bool ParcourirComposantesDuGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, TypeProcedureParcoursBaseXiObject AProc,
                                  void* AParametre) {
    TXiRelationGroupeComposante* relations = ABase->XiRelationGroupeComposante();
    TSauvegardeCourant sc(ABase->XiClasse()), sp(ABase->XiPartieDeClasse());
    TypeRelationGroupeComposante cle{};
    cle.NumeroGroupe = AGroupe;
    TParcoursIndex<TypeRelationGroupeComposante> p = relations->IndexGroupeComposante->ParcoursDepuisCle(cle, 1);
    while (p.Suivant() && p.Article().NumeroGroupe == AGroupe) {
        const TypeRelationGroupeComposante r = p.Article();
        TXiCourant* table = r.GenreComposante == Classe ? static_cast<TXiCourant*>(ABase->XiClasse())
                                                         : ABase->XiPartieDeClasse();
        if (!Acceder(table, r.NumeroComposante)) continue;
        TypeRessourceParcourue c{AParametre, r.GenreComposante, r.NumeroComposante, 1, CDomaineVide};
        if (AProc(ABase, &c)) return true;
    }
    return false;
}

bool ParcourirGroupesDeLaComposante(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t AComposante,
                                    TypeProcedureParcoursBaseXiObject AProc, void* AParametre) {
    if (AGenre != Classe && AGenre != PartieDivision) return false;
    TXiRelationGroupeComposante* relations = ABase->XiRelationGroupeComposante();
    TSauvegardeCourant s(ABase->XiGroupe());
    TypeRelationGroupeComposante cle{};
    cle.GenreComposante = AGenre;
    cle.NumeroComposante = AComposante;
    TParcoursIndex<TypeRelationGroupeComposante> p = relations->IndexComposanteGroupe->ParcoursDepuisCle(cle, 2);
    while (p.Suivant() && p.Article().GenreComposante == AGenre && p.Article().NumeroComposante == AComposante)
        if (Acceder(ABase->XiGroupe(), p.Article().NumeroGroupe) && AProc(ABase, AParametre)) return true;
    return false;
}

bool ParcourirGroupesDeLaComposanteCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                            TypeProcedureParcoursBaseXiObject AProc, void* AParametre) {
    return ParcourirGroupesDeLaComposante(ABase, AGenre, NumeroRessourceCourante(ABase, AGenre), AProc, AParametre);
}

// The links of one resource to its courses, merged as the options and its occurrences say,
// their courses asked for from memory ahead of the walk.
template <class FVisite>
bool ParcourirLiensFusionnesDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                        TypeOptionsSemainesParcours AOptions, FVisite AVisite) {
    const int32_t occurrences = NombreOccurrences(ABase, AGenre, ANumero);
    TypeRelationCoursRessource cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumero;
    auto memeCle = [&](const TypeRelationCoursRessource& L) {
        return L.GenreRessource == AGenre && L.NumeroRessource == ANumero;
    };
    auto fusion = [&] { return !AOptions.SansFusion && occurrences >= 2; };
    // The resource's starting rank is kept by the link table: no search of the index per walk.
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    return ParcourirLiens(liens->IndexRessourceCours, cle, 2, memeCle, fusion, AVisite, ABase->XiCours(),
                          liens->RangDesLiensDeLaRessource(AGenre, ANumero));
}

bool ParcourirCoursDeRessourceParStatuts(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                         TypeEnsembleStatut AStatuts, TypeProcedureParcoursBaseXiObject AProc,
                                         void* AParametre, TypeOptionsSemainesParcours AOptions,
                                         const TypeDomaine& ADomaine) {
    if (ArretSurDomaineVide(AOptions, ADomaine)) return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    TXiCours* cours = ABase->XiCours();
    TSauvegardeCourant sl(liens), sc(cours);
    return ParcourirLiensFusionnesDeRessource(ABase, AGenre, ANumero, AOptions,
                          [&](uint32_t ACours, uint32_t, uint32_t ADernier, const TypeDomaine& W,
                              int32_t AFusionnes) {
                              // The link and the course are read in place first: only those handed
                              // to the procedure are made current (a course record is long to copy).
                              const TArticle<TypeCours>* c = cours->GetArticle(ACours, 0);
                              if (!liens->GetArticle(ADernier, 0) || !c) return false;
                              if (!AStatuts.Contains(c->Contenu().StatutCours)) return false;
                              NombreRelationsFusionnees = AFusionnes;
                              if (!AppelSelonSemaines(AOptions, W, ADomaine)) return false;
                              return Acceder(liens, ADernier) && Acceder(cours, ACours) && AProc(ABase, AParametre);
                          });
}

bool ParcourirLiensDeRessourceEnPlace(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeEnsembleStatut AStatuts, TypeOptionsSemainesParcours AOptions,
                                      const TypeDomaine& ADomaine, TypeVisiteLienEnPlace AVisite) {
    if (ArretSurDomaineVide(AOptions, ADomaine)) return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    TXiCours* cours = ABase->XiCours();
    return ParcourirLiensFusionnesDeRessource(ABase, AGenre, ANumero, AOptions,
                          [&](uint32_t ACours, uint32_t, uint32_t ADernier, const TypeDomaine& W,
                              int32_t AFusionnes) {
                              // The tests of the walk above, in its order, without its copies.
                              const TArticle<TypeCours>* c = cours->GetArticle(ACours, 0);
                              const TArticle<TypeRelationCoursRessource>* l = liens->GetArticle(ADernier, 0);
                              if (!l || !c) return false;
                              if (!AStatuts.Contains(c->Contenu().StatutCours)) return false;
                              NombreRelationsFusionnees = AFusionnes;
                              if (!AppelSelonSemaines(AOptions, W, ADomaine)) return false;
                              return ADernier != 0 && ACours != 0 && AVisite(ADernier, l->Contenu(), c->Contenu());
                          });
}

bool ParcourirCoursDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                               TypeStatutCours AStatut, TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                               TypeOptionsSemainesParcours AOptions, const TypeDomaine& ADomaine) {
    return ParcourirCoursDeRessourceParStatuts(ABase, AGenre, ANumero, TypeEnsembleStatut{AStatut}, AProc,
                                               AParametre, AOptions, ADomaine);
}

bool ParcourirCoursDeRessourceCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeStatutCours AStatut,
                                       TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                       TypeOptionsSemainesParcours AOptions, const TypeDomaine& ADomaine) {
    return ParcourirCoursDeRessource(ABase, AGenre, NumeroRessourceCourante(ABase, AGenre), AStatut, AProc,
                                     AParametre, AOptions, ADomaine);
}

bool ParcourirCoursFilsAvecRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                     TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                     const TypeDomaine& ADomaine) {
    TXiCours* cours = ABase->XiCours();
    const uint32_t pere = cours->GestionCourant()->NumeroArticleCourant();
    if (!DomaineAvecSemaine(ADomaine) || pere == 0 || cours->Courant().Contenu.Parente != CoursPere) return false;
    const int32_t compteur = NombreRelationsRessource;
    struct TRestauration {
        int32_t& Compteur;
        int32_t Valeur;
        ~TRestauration() { Compteur = Valeur; }
    } restauration{NombreRelationsRessource, compteur};
    TSauvegardeCourant s(cours);
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    TypeCours cle{};
    cle.StatutCours = EnseignementNormal;
    cle.Parente = CoursFils;
    cle.NumeroCoursPere = pere;
    TParcoursIndex<TypeCours> p = cours->IndexStatutParente->ParcoursDepuisCle(cle, 3);
    while (p.Suivant() && p.Article().StatutCours == EnseignementNormal && p.Article().Parente == CoursFils &&
           p.Article().NumeroCoursPere == pere) {
        const uint32_t fils = p.Numero();
        int32_t nombre = 0;
        // The child's links to the resource, from the link table's array of the resource (by
        // course ascending), asked for again for each child: the procedure may change the table.
        const std::span<const TypeCoursEtSemainesRelation> liensRessource =
            liens->CoursEtSemainesDeLaRessource(AGenre, ANumero);
        auto l = std::lower_bound(liensRessource.begin(), liensRessource.end(), fils,
                                  [](const TypeCoursEtSemainesRelation& A, uint32_t B) { return A.Cours < B; });
        for (; l != liensRessource.end() && l->Cours == fils; ++l)
            if (!TypeDomaine::DepuisBits(l->Semaines).EstDisjoint(ADomaine)) ++nombre;
        if (nombre == 0 || !Acceder(cours, fils)) continue;
        NombreRelationsRessource = nombre;
        if (AProc(ABase, AParametre)) return true;
    }
    return false;
}

bool ParcourirRessourcesDuCours(TBaseXiBrv* ABase, uint32_t ACours, TypeProcedureParcoursBaseXiObject AProc,
                                void* AParametre, TypeOptionsSemainesParcours AOptions, const TypeDomaine& ADomaine) {
    return RessourcesDuCours(ABase, ACours, false, Professeur, AProc, AParametre, AOptions, ADomaine);
}

bool ParcourirRessourcesDuCoursEnPlace(TBaseXiBrv* ABase, uint32_t ACours, TypeProcedureParcoursBaseXiObject AProc,
                                       void* AParametre, TypeOptionsSemainesParcours AOptions,
                                       const TypeDomaine& ADomaine) {
    // RessourcesDuCours's walk, its tests in its order, the links and resources read by number.
    if (ArretSurDomaineVide(AOptions, ADomaine)) return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ACours;
    TParcoursIndex<TypeRelationCoursRessource> p = liens->ParcoursLiensDuCours(cle, 1);
    bool encore = p.Suivant();
    while (encore && p.Article().NumeroCours == ACours) {
        const TypeGenreRessource genre = p.Article().GenreRessource;
        const uint32_t ressource = p.Article().NumeroRessource;
        TypeDomaine w = p.Article().DomaineRelation * ADomaine;
        encore = p.Suivant();
        TXiClientServeur_* table = ABase->GetTableRessource(genre);
        if (ressource == 0 || !table || !table->Existe(ressource)) continue;
        const int32_t occurrences = NombreOccurrences(ABase, genre, ressource);
        uint32_t dernier = 0;
        NombreRelationsRessource = FusionnerLiensRessourceDuCours(p, encore, ACours, genre, ressource, ADomaine,
                                                                  !AOptions.SansFusion && occurrences >= 2, w,
                                                                  dernier);
        if (!AOptions.SansFiltre && !DomaineAvecSemaine(w) && !AOptions.AvecDomainesVides) continue;
        TypeRessourceParcourue r{AParametre, genre, ressource, occurrences, w};
        if (AProc(ABase, &r)) return true;
    }
    return false;
}

bool ParcourirRessourcesDuCoursParGenre(TBaseXiBrv* ABase, uint32_t ACours, TypeGenreRessource AGenre,
                                        TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                        TypeOptionsSemainesParcours AOptions, const TypeDomaine& ADomaine) {
    return RessourcesDuCours(ABase, ACours, true, AGenre, AProc, AParametre, AOptions, ADomaine);
}

bool ParcourirCoursLies(TBaseXiBrv* ABase, uint32_t ACours, TypeProcedureParcoursBaseXiObject AProc,
                        void* AParametre) {
    TXiCours* cours = ABase->XiCours();
    TSauvegardeCourant s(cours);
    TypeRelationCours cle{};
    cle.NumeroCoursPere = ACours;
    TParcoursIndex<TypeRelationCours> p = ABase->XiRelationCours()->IndexPereFils->ParcoursDepuisCle(cle, 1);
    while (p.Suivant() && p.Article().NumeroCoursPere == ACours)
        if (Acceder(cours, p.Article().NumeroCoursFils) && AProc(ABase, AParametre)) return true;
    return false;
}

bool ParcourirCoursLiesDuCoursCourant(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc, void* AParametre) {
    return ParcourirCoursLies(ABase, ABase->XiCours()->GestionCourant()->NumeroArticleCourant(), AProc, AParametre);
}

bool ParcourirCoursDeLaMatiere(TBaseXiBrv* ABase, uint32_t AMatiere, TypeProcedureParcoursBaseXiObject AProc,
                               void* AParametre, bool AViaCours, bool AViaRelations) {
    TXiCours* cours = ABase->XiCours();
    TypeEnsembleCardinal ensemble;
    auto normal = [&](uint32_t N) {
        TArticle<TypeCours>* a = cours->GetArticle(N, 0);
        return a && a->Contenu().StatutCours == EnseignementNormal;
    };
    if (AViaRelations) {
        TypeRelationCoursRessource cle{};
        cle.GenreRessource = Professeur;
        cle.NumeroMatiere = AMatiere;
        auto* index = ABase->XiRelationCoursRessource()->IndexGenreMatiere;
        TParcoursIndex<TypeRelationCoursRessource> p = index->ParcoursDepuisCle(cle, 2);
        while (p.Suivant() && p.Article().GenreRessource == Professeur && p.Article().NumeroMatiere == AMatiere)
            if (normal(p.Article().NumeroCours)) ensemble.Add(p.Article().NumeroCours);
    }
    if (AViaCours) {
        TypeCours cle{};
        cle.NumeroMatiere = AMatiere;
        TParcoursIndex<TypeCours> p = cours->IndexMatierePlace->ParcoursDepuisCle(cle, 1);
        while (p.Suivant() && p.Article().NumeroMatiere == AMatiere)
            if (p.Article().StatutCours == EnseignementNormal) ensemble.Add(p.Numero());
    }
    return ParcourirNumeros(ABase, cours, ensemble, AProc, AParametre);
}

bool ParcourirCoursMemeIdentifiant(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                   bool ALaisserCourant) {
    TXiCours* cours = ABase->XiCours();
    const uint32_t courant = cours->GestionCourant()->NumeroArticleCourant();
    const TypeCours c = cours->Courant().Contenu;
    TypeEnsembleCardinal autres;
    for (uint32_t n : cours->NumerosCoursParIdentifiantEtCalendrier(c.IdentifiantCours, c.NumeroCalendrier))
        if (n != courant) autres.Add(n);
    TSauvegardeCourant s(cours);
    for (uint32_t n : autres) {
        if (!Acceder(cours, n) || !AProc(ABase, AParametre)) continue;
        if (ALaisserCourant) {
            s.LaisserCourant(n);
        }
        return true;
    }
    return false;
}

bool ParcourirCoursDuStatut(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc, TypeStatutCours AStatut,
                            void* AParametre, const TypeDomaine& ADomaine) {
    TXiCours* cours = ABase->XiCours();
    TSauvegardeCourant s(cours);
    // In number order: the status's courses are read first, then visited.
    TypeEnsembleCardinal numeros;
    TypeCours cle{};
    cle.StatutCours = AStatut;
    TParcoursIndex<TypeCours> p = cours->IndexStatutParente->ParcoursDepuisCle(cle, 1);
    while (p.Suivant() && p.Article().StatutCours == AStatut)
        if (!p.Article().DomaineCours.EstDisjoint(ADomaine)) numeros.Add(p.Numero());
    for (uint32_t n : numeros)
        if (Acceder(cours, n) && AProc(ABase, AParametre)) return true;
    return false;
}

bool ParcourirCoursDesStatuts(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc,
                              TypeEnsembleStatut AStatuts, void* AParametre, const TypeDomaine& ADomaine) {
    for (int32_t s = EnseignementNormal; s <= EnseignementPermanence; ++s)
        if (AStatuts.Contains(TypeStatutCours(s)) &&
            ParcourirCoursDuStatut(ABase, AProc, TypeStatutCours(s), AParametre, ADomaine))
            return true;
    return false;
}

namespace {

bool Disponibilites(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenreArticle, uint32_t ANumero,
                    int32_t AGenreDisponibilite, TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                    bool ASansFiltre, const TypeDomaine& ADomaine) {
    TXiDisponibilite* dispos = ABase->XiDisponibilite();
    TSauvegardeCourant s(dispos);
    TypeDisponibilite cle{};
    cle.GenreArticle = AGenreArticle;
    cle.NumeroArticle = ANumero;
    if (AGenreDisponibilite >= 0) cle.GenreDisponibilite = TypeGenreDisponibilite(AGenreDisponibilite);
    const int32_t champs = AGenreDisponibilite >= 0 ? 3 : 2;
    TParcoursIndex<TypeDisponibilite> p = dispos->IndexArticleGenre->ParcoursDepuisCle(cle, champs);
    while (p.Suivant() && p.Article().GenreArticle == AGenreArticle && p.Article().NumeroArticle == ANumero &&
           (AGenreDisponibilite < 0 || p.Article().GenreDisponibilite == AGenreDisponibilite)) {
        if (!ASansFiltre && p.Article().DomaineDisponibilite.EstDisjoint(ADomaine)) continue;
        if (Acceder(dispos, p.Numero()) && AProc(ABase, AParametre)) return true;
    }
    return false;
}

} // namespace

bool ParcourirDisponibilites(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenreArticle, uint32_t ANumero,
                             TypeProcedureParcoursBaseXiObject AProc, void* AParametre, bool ASansFiltre,
                             const TypeDomaine& ADomaine) {
    return Disponibilites(ABase, AGenreArticle, ANumero, -1, AProc, AParametre, ASansFiltre, ADomaine);
}

bool ParcourirDisponibilitesDeGenre(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenreArticle, uint32_t ANumero,
                                    TypeGenreDisponibilite AGenreDisponibilite,
                                    TypeProcedureParcoursBaseXiObject AProc, void* AParametre, bool ASansFiltre,
                                    const TypeDomaine& ADomaine) {
    return Disponibilites(ABase, AGenreArticle, ANumero, AGenreDisponibilite, AProc, AParametre, ASansFiltre,
                          ADomaine);
}

bool ParcourirDisponibilitesDuCoursCourant(TBaseXiBrv* ABase, void* AArgument,
                                           TypeGenreDisponibilite AGenreDisponibilite, bool ASansFiltre,
                                           TypeProcedureParcoursBaseXiObject AProc, const TypeDomaine& ADomaine) {
    return Disponibilites(ABase, GA_Cours, ABase->XiCours()->GestionCourant()->NumeroArticleCourant(),
                          AGenreDisponibilite, AProc, AArgument, ASansFiltre, ADomaine);
}

bool ParcourirDisponibilitesRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                      int32_t AGenreDisponibilite, TypeProcedureParcoursBaseXiObject AProc,
                                      void* AParametre, bool ASansFiltre, const TypeDomaine& ADomaine,
                                      bool AAvecLiees) {
    switch (AGenre) {
    case Groupe: {
        if (!AAvecLiees) return false;
        auto liee = [&](TBaseXiBrv*, void* AR) {
            auto* r = static_cast<TypeRessourceParcourue*>(AR);
            if (r->Genre == Groupe) return false;
            return ParcourirDisponibilitesRessource(ABase, r->Genre, r->Numero, AGenreDisponibilite, AProc, AParametre,
                                                    ASansFiltre, ADomaine, false);
        };
        return ParcourirRessourceEtLieesNumero(ABase, Groupe, ANumero, liee, nullptr, true, false, false, false);
    }
    case PartieDivision:
        return Disponibilites(ABase, GA_Classe, ABase->XiPartieDeClasse()->GetNumeroClasse(ANumero),
                              AGenreDisponibilite, AProc, AParametre, ASansFiltre, ADomaine);
    case Salle: {
        const uint32_t racine = ABase->XiRelationSalles()->GroupeRacineDeLaSalle(ANumero);
        return Disponibilites(ABase, GA_Salle, racine ? racine : ANumero, AGenreDisponibilite, AProc, AParametre,
                              ASansFiltre, ADomaine);
    }
    default:
        return Disponibilites(ABase, GenreRessourceEnGenreArticleDispo(AGenre), ANumero, AGenreDisponibilite, AProc,
                              AParametre, ASansFiltre, ADomaine);
    }
}

bool ParcourirPeriodesDuCours(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                              bool ASauverCourant, TypeProcedureParcoursBaseXi AFiltre, void* AArgumentFiltre) {
    const TypeCours c = ABase->XiCours()->Courant().Contenu;
    TXiPeriodeCalendrier* periodes = ABase->XiPeriodeCalendrier();
    const TypeEnsembleCardinal numeros = ABase->XiRelationAlternancePeriodeCalendrierCalendrier()
                                             ->NumerosPeriodesDuCalendrier(c.NumeroCalendrier, mpcToutes);
    std::optional<TSauvegardeCourant> s;
    if (ASauverCourant) s.emplace(periodes);
    for (uint32_t n : numeros) {
        TArticle<TypePeriodeCalendrier>* a = periodes->GetArticle(n, 0);
        if (!a || a->Contenu().DomainePeriode.EstDisjoint(c.DomainePotentiel) || !Acceder(periodes, n)) continue;
        if (AFiltre && !AFiltre(ABase, AArgumentFiltre)) continue;
        if (AProc(ABase, AParametre)) return true;
    }
    return false;
}

namespace {

bool AjouterNumero(void* AEnsemble, uint32_t ANumero) {
    static_cast<TypeEnsembleCardinal*>(AEnsemble)->Add(ANumero);
    return false;
}

} // namespace

bool AjouterCoursCourant(TBaseXiBrv* ABase, void* AEnsemble) {
    return AjouterNumero(AEnsemble, ABase->XiCours()->GestionCourant()->NumeroArticleCourant());
}

bool AjouterCoursCourantNormal(TBaseXiBrv* ABase, void* AEnsemble) {
    const TypeCours& c = ABase->XiCours()->Courant().Contenu;
    if (c.Parente == CoursPere || c.StatutCours != EnseignementNormal) return false;
    return AjouterCoursCourant(ABase, AEnsemble);
}

bool AjouterPartieCourante(TBaseXiBrv* ABase, void* AEnsemble) {
    return AjouterNumero(AEnsemble, ABase->XiPartieDeClasse()->GestionCourant()->NumeroArticleCourant());
}

bool AjouterPartitionCourante(TBaseXiBrv* ABase, void* AEnsemble) {
    return AjouterNumero(AEnsemble, ABase->XiPartition()->GestionCourant()->NumeroArticleCourant());
}

bool AjouterRelationCourante(TBaseXiBrv* ABase, void* AEnsemble) {
    return AjouterNumero(AEnsemble, ABase->XiRelationCoursRessource()->GestionCourant()->NumeroArticleCourant());
}

bool AjouterProfesseurCourant(TBaseXiBrv* ABase, void* AEnsemble) {
    return AjouterNumero(AEnsemble, ABase->XiProfesseur()->GestionCourant()->NumeroArticleCourant());
}

bool AjouterClasseCourante(TBaseXiBrv* ABase, void* AEnsemble) {
    return AjouterNumero(AEnsemble, ABase->XiClasse()->GestionCourant()->NumeroArticleCourant());
}

bool CompterParcours(TBaseXiBrv*, void* ACompte) {
    ++*static_cast<int32_t*>(ACompte);
    return false;
}
