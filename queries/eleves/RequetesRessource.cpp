#include "queries/eleves/RequetesRessource.h"

#include "data/xi/XiClientServeur.h"
#include "queries/eleves/RequetesGroupe.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <map>
#include <set>

TLX_CLASS_IMPL(TRequetesRessource)

namespace {
// Kinds of a room among the room groups.
constexpr uint32_t SalleGroupe = 2, SalleDansGroupe = 4;
// A room group's member rooms and those of the room groups inside it.
constexpr uint32_t ToutesLesSalles = 7;
} // namespace

TRequetesRessource::TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses,
                                       TXiPartieDeClasse* AParties, TXiSalle* ASalles,
                                       TXiRelationGroupeComposante* AComposantes,
                                       TXiRelationPartiesDeClasse* APartiesLiees,
                                       TXiRelationSalles* ARelationsSalles,
                                       TAssocParGenreValeurEtTable* AAssoc, TRequetesDomaines* ADomaines,
                                       TRequetesGroupe* ARequetesGroupe)
    : FProfesseurs(AProfesseurs), FGroupes(AGroupes), FClasses(AClasses), FParties(AParties),
      FSalles(ASalles), FComposantes(AComposantes), FPartiesLiees(APartiesLiees),
      FRelationsSalles(ARelationsSalles), FAssoc(AAssoc), FDomaines(ADomaines),
      FRequetesGroupe(ARequetesGroupe) {
    if (FAssoc)
        for (size_t g = 0; g < FTables.size(); ++g)
            FTables[g] = FAssoc->TableDuGenre(TypeInfo<TypeGenreRessource>(), int64_t(g));
}

bool TRequetesRessource::Existe(TypeGenreRessource AGenre, uint32_t ARessource) const {
    return size_t(AGenre) < FTables.size() && FTables[AGenre] && FTables[AGenre]->Existe(ARessource);
}

int32_t TRequetesRessource::NombreDOccurences(TypeGenreRessource AGenre, uint32_t ARessource) const {
    if (!Existe(AGenre, ARessource)) return 0;
    if (AGenre == Professeur)
        return FProfesseurs->GetArticleExistant(ARessource)->Contenu().NombreDOccurences;
    if (AGenre == Salle) return FSalles->GetArticleExistant(ARessource)->Contenu().NombreDOccurences;
    return 1;
}

bool TRequetesRessource::EstMultiOccurrence(TypeGenreRessource AGenre, uint32_t ARessource) const {
    if (AGenre == Professeur)
        return FProfesseurs->Existe(ARessource) &&
               FProfesseurs->GetArticleExistant(ARessource)->Contenu().NombreDOccurences > 1;
    if (AGenre == Salle) return FSalles->EstMultiOccurrence(ARessource);
    return false;
}

uint32_t TRequetesRessource::RessourceReservee(TypeGenreRessource AGenre) const {
    switch (AGenre) {
    case Professeur:
        return FProfesseurs->NumeroProfesseurReserve();
    case Groupe:
        return FGroupes->NumeroGroupeVide();
    case Classe:
        return FClasses->NumeroClasseVide();
    case PartieDivision:
        return FParties->NumeroPartieVide();
    case Salle:
        return FSalles->NumeroSalleVide();
    default:
        return 0;
    }
}

uint32_t TRequetesRessource::CalendrierPreferentielDeLaRessource(TypeGenreRessource AGenre,
                                                                 uint32_t ARessource) {
    if (!Existe(AGenre, ARessource)) return 0;
    TypeClasse c;
    TypePartieDeClasse p;
    switch (AGenre) {
    case Classe:
        return FClasses->TryLireArticle(ARessource, c) ? c.NumeroCalendrierPreferentiel : 0;
    case PartieDivision:
        return FParties->TryLireArticle(ARessource, p) && FClasses->TryLireArticle(p.NumeroClasse, c)
                   ? c.NumeroCalendrierPreferentiel
                   : 0;
    case Groupe: {
        const TypeListeGenreRessourceEtNumero composantes = FComposantes->ComposantesDuGroupe(ARessource);
        std::vector<TypeGenreRessourceEtNumero> liste;
        for (const TypeGenreRessourceEtNumero& c : composantes) liste.push_back(c);
        bool plusieurs = false;
        const uint32_t calendrier = CalendrierPreferentielCommun(liste, plusieurs);
        return plusieurs ? 0 : calendrier;
    }
    default:
        return 0;
    }
}

uint32_t
TRequetesRessource::CalendrierPreferentielCommun(std::span<const TypeGenreRessourceEtNumero> ARessources,
                                                 bool& APlusieurs) {
    std::map<uint32_t, int32_t> comptes;
    for (const TypeGenreRessourceEtNumero& r : ARessources)
        if (const uint32_t c = CalendrierPreferentielDeLaRessource(r.Genre, r.Numero)) ++comptes[c];
    APlusieurs = comptes.size() > 1;
    uint32_t meilleur = 0;
    int32_t premier = 0, second = 0;
    for (auto [calendrier, n] : comptes) {
        if (n > premier) {
            second = premier;
            premier = n;
            meilleur = calendrier;
        } else if (n > second) {
            second = n;
        }
    }
    return premier == second ? 0 : meilleur;
}

void TRequetesRessource::RessourcesLiees(TypeGenreRessource AGenre, uint32_t ARessource, bool AMembres,
                                         bool AParents, bool AGroupes, bool AFamilleSalles,
                                         TypeListeGenreRessourceEtNumero& ALiees) {
    ALiees.Clear();
    // The members read from the tables, kept with its storage: the evaluation of every course
    // asks this for each of its resources, and nothing below comes back here.
    thread_local std::vector<uint32_t> numeros;
    const auto ajouter = [&](TypeGenreRessource G, uint32_t N) {
        TypeGenreRessourceEtNumero r;
        r.Init(G, N);
        ALiees.Append(r);
    };
    switch (AGenre) {
    case Professeur:
        ajouter(Professeur, ARessource);
        break;
    case Groupe:
        ajouter(Groupe, ARessource);
        if (AMembres)
            for (const TypeGenreRessourceEtNumero& c : FComposantes->ComposantesDuGroupe(ARessource))
                ALiees.Append(c);
        break;
    case Classe:
        ajouter(Classe, ARessource);
        if (AGroupes)
            for (uint32_t g : FRequetesGroupe->GroupesDeLaClasse(ARessource)) ajouter(Groupe, g);
        if (AMembres) {
            TypePartieDeClasse cle{};
            cle.NumeroClasse = ARessource;
            FParties->IndexClasse->NumerosCorrespondants(cle, 1, numeros);
            for (uint32_t p : numeros) ajouter(PartieDivision, p);
        }
        break;
    case PartieDivision: {
        if (AGroupes)
            for (uint32_t g : FComposantes->NumerosGroupesContenant(PartieDivision, ARessource))
                ajouter(Groupe, g);
        if (AParents)
            if (const TArticle<TypePartieDeClasse>* p = FParties->GetArticle(ARessource, 0))
                ajouter(Classe, p->Contenu().NumeroClasse);
        ajouter(PartieDivision, ARessource);
        if (AMembres) {
            TypeRelationPartiesDeClasse cle{};
            cle.NumeroPartie1 = ARessource;
            FPartiesLiees->IndexPartie1Partie2->NumerosCorrespondants(cle, 1, numeros);
            for (uint32_t q : numeros)
                ajouter(PartieDivision, FPartiesLiees->GetArticleExistant(q)->Contenu().NumeroPartie2);
        }
        break;
    }
    case Salle: {
        const uint32_t k = FRelationsSalles->GenreSalleDansGroupes(ARessource);
        if (k == 1) {
            ajouter(Salle, ARessource);
        } else if (AFamilleSalles) {
            uint32_t racine = FRelationsSalles->GroupeRacineDeLaSalle(ARessource);
            if (racine == 0) racine = ARessource;
            ajouter(Salle, racine);
            FRelationsSalles->NumerosSallesDuGroupe(racine, ToutesLesSalles, numeros);
            for (uint32_t s : numeros) ajouter(Salle, s);
        } else {
            uint32_t groupe = FRelationsSalles->GroupeDeLaSalle(ARessource);
            if (AParents && (k & SalleDansGroupe)) ajouter(Salle, groupe);
            if (AMembres && (AParents || (k & SalleGroupe))) {
                if (k & SalleGroupe) {
                    groupe = ARessource;
                    ajouter(Salle, ARessource);
                }
                FRelationsSalles->NumerosSallesDuGroupe(groupe, ToutesLesSalles, numeros);
                for (uint32_t s : numeros) ajouter(Salle, s);
            } else {
                ajouter(Salle, ARessource);
            }
        }
        break;
    }
    default:
        break;
    }
}

void TRequetesRessource::RessourcesLieesEtendues(TypeGenreRessource AGenre, uint32_t ARessource,
                                                 bool AMembres, bool AParents, bool AGroupes,
                                                 bool AFamilleSalles,
                                                 std::vector<TypeGenreRessourceEtNumero>& ALiees) {
    TypeListeGenreRessourceEtNumero liste;
    RessourcesLiees(AGenre, ARessource, AMembres, AParents, AGroupes, AFamilleSalles, liste);
    ALiees.clear();
    for (const TypeGenreRessourceEtNumero& r : liste) ALiees.push_back(r);
    if (AGenre != Groupe || !AMembres) return;
    // Each member brings its own members and parents, whatever was asked of the group itself.
    std::set<TypeGenreRessourceEtNumero> ensemble(ALiees.begin(), ALiees.end());
    for (const TypeGenreRessourceEtNumero& r : liste) {
        if (r.Genre == Groupe && r.Numero == ARessource) continue;
        TypeListeGenreRessourceEtNumero autres;
        RessourcesLiees(r.Genre, r.Numero, true, true, AGroupes, false, autres);
        for (const TypeGenreRessourceEtNumero& a : autres) ensemble.insert(a);
    }
    ALiees.assign(ensemble.begin(), ensemble.end());
}

void TRequetesRessource::RessourcesLieesParGenre(TypeGenreRessource AGenre, uint32_t ARessource,
                                                 TypeTableauDeRessources& ALiees) {
    for (TypeEnsembleCardinal& s : ALiees) s.Clear();
    TypeListeGenreRessourceEtNumero liste;
    RessourcesLiees(AGenre, ARessource, AGenre == Classe, false, AGenre == Classe || AGenre == PartieDivision,
                    false, liste);
    for (const TypeGenreRessourceEtNumero& r : liste) ALiees[r.Genre].Add(r.Numero);
    if (AGenre == Classe)
        for (uint32_t p : FParties->NumerosPartiesDeLaClasse(ARessource))
            for (uint32_t g : FComposantes->NumerosGroupesContenant(PartieDivision, p)) ALiees[Groupe].Add(g);
}

bool TRequetesRessource::RessourcesSontLiees(TypeGenreRessource AGenre, uint32_t AResourceA,
                                             uint32_t ARessourceB) {
    if (AGenre == PartieDivision) return FPartiesLiees->ChercherRelation(AResourceA, ARessourceB) != 0;
    if (AGenre == Salle)
        return AResourceA != 0 && (FRelationsSalles->GroupeDeLaSalle(ARessourceB) == AResourceA ||
                                   FRelationsSalles->GroupeRacineDeLaSalle(ARessourceB) == AResourceA);
    return false;
}

bool TRequetesRessource::RessourceDansLeGroupe(TypeGenreRessource AGenre, uint32_t ARessource,
                                               uint32_t AGroupe) {
    TypeListeGenreRessourceEtNumero candidats;
    RessourcesLiees(AGenre, ARessource, AGenre == Classe, false, false, false, candidats);
    for (const TypeGenreRessourceEtNumero& c : candidats)
        if (FRequetesGroupe->GroupeContientLaRessource(AGroupe, c.Genre, c.Numero)) return true;
    return false;
}

bool TRequetesRessource::GroupeRecouvreLeGroupe(uint32_t AGroupeA, uint32_t AGroupeB) {
    if (AGroupeA == AGroupeB) return false;
    for (const TypeGenreRessourceEtNumero& c : FComposantes->ComposantesDuGroupe(AGroupeB))
        if (RessourceDansLeGroupe(c.Genre, c.Numero, AGroupeA)) return true;
    return false;
}
