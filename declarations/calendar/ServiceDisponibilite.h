#pragma once
// The declaration of the service of the availabilities of teachers, classes, rooms and courses.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <span>
#include <vector>

// Availabilities handed over several at once.
using TTypeDisponibiliteDynArray = std::vector<TypeDisponibilite>;

TLX_SERVICE(IServiceDisponibilite, "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}",
    (void, CreerSurModele, (Var, TypeDisponibilite, ADisponibilite), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeGenreArticleDispo, AGenreArticle), (Entree, uint32_t, ANumeroArticle),
        (Entree, TypeGenreDisponibilite, AGenreDisponibilite), (Entree, uint32_t, APlaceDebut),
        (Entree, uint32_t, APlaceFin), (Const, TypeDomaine, ADomaineDisponibilite),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierPlaces, (Entree, uint32_t, ANumeroDisponibilite), (Entree, uint32_t, APlaceDebut),
        (Entree, uint32_t, APlaceFin)),
    (ComPtr<IResultat>, ModifierPlacesTableau, (Const, std::span<const uint32_t>, ATableauDisponibilites),
        (Entree, uint32_t, APlaceDebut), (Entree, uint32_t, APlaceFin),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDomaine, (Entree, uint32_t, ANumeroDisponibilite), (Const, TypeDomaine, ADomaine)),
    (ComPtr<IResultat>, CopierArticle, (Entree, TypeGenreArticleDispo, AGenreArticle),
        (Entree, uint32_t, ANumeroArticleSrc), (Entree, uint32_t, ANumeroArticleDest),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, AffecterStandardsATousLesArticles, (Entree, TypeGenreArticleDispo, AGenreArticle)),
    (void, AffecterValeursStandards, (Entree, TypeGenreArticleDispo, AGenre),
        (Const, TTypeDisponibiliteDynArray, ATableauArticles)),
    (void, EnleverArticleNumero, (Const, TypeGenreArticleDispo, AGenreArticle),
        (Entree, uint32_t, ANumeroArticle), (Const, TypeGenreDisponibilite, AGenreDispo),
        (Entree, uint32_t, ADebut), (Entree, uint32_t, AFin), (Const, TypeDomaine, ADomaine)),
    (void, AjouterArticleNumero, (Const, TypeGenreArticleDispo, AGenreArticle),
        (Entree, uint32_t, ANumeroArticle), (Const, TypeGenreDisponibilite, AGenreDispo),
        (Entree, uint32_t, ADebut), (Entree, uint32_t, AFin), (Const, TypeDomaine, ADomaine)),
    (void, MAJDisposRessourcesSurChangementAnneeScolaire, (Entree, bool, AConserverPeriodes),
        (Const, TypeDomaine, ADomaineReference1), (Const, TypeDomaine, ADomaineReference2),
        (Entree, int32_t, ADerniereSemaine), (Entree, int32_t, AAncienneDerniereSemaine),
        (Const, TypeDomainesFrequences, ADomaineFrequences)),
    (void, MAJDisposRessourcesSurModifAnneeScolaireEnCours, (Entree, int32_t, ADecalage),
        (Const, TypeDomaine, ANouvellesSemainesFeriees),
        (Const, TypeDomainesFrequences, AAncienDomainesFrequences)),
    (void, MAJDomainesDisposRessourcesSurModificationPeriode, (Entree, uint32_t, ANumeroCalendrier),
        (Entree, bool, AOnDeplaceVersLaDroite), (Entree, uint32_t, ASemainedepart), (Entree, uint32_t, AOffset)),
    (void, MettreAJourIndisponibilitesSurChangementDomainesFrequences,
        (Const, TypeDomainesFrequences, AAncienDomainesFrequences),
        (Const, TypeDomainesFrequences, ANouveauDomainesFrequences)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDisponibilite)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauDisponibilites),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Disponibilite)
