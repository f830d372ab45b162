#pragma once
// What the lesson contents and the homework items share as elements of the lesson book: the copy
// of their document links onto a copy, the deletion of their documents, and their removal from
// the lesson-book entries (an entry left with nothing goes with them) and from progression folders.
//
// A document goes through the documents' service; a step with nothing of that kind calls nobody.

#include "foundation/calendar/Domaine.h"
#include "tables/homework/Type_GenreElementCDT.h"

#include <cstdint>
#include <functional>

class TBaseXiBrv;
class TServicesBase;
struct TypeCoursDomaine;

class TElementCahierDeTexte {
public:
    // Every document of the source element linked to the copy, of the same genre (the documents
    // are shared, not duplicated); a link that cannot be read is skipped.
    static void CopierDocuments(const TServicesBase& AService, TBaseXiBrv* ABase, TypeGenreElementCDT AGenre,
                                uint32_t ASource, uint32_t ACopie);
    // The element's documents: a document other elements hold too loses only this link; one the
    // element holds alone is deleted with its external file on request.
    static void SupprimerDocuments(const TServicesBase& AService, TBaseXiBrv* ABase, TypeGenreElementCDT AGenre,
                                   uint32_t AElement, bool ASuppressionFichierExterne);
    // The element's lesson-book links, then the entries that held nothing else, then its
    // progression-folder links; the first failure undoes all.
    static void RetirerDuCahierEtDesDossiers(const TServicesBase& AService, TBaseXiBrv* ABase,
                                             TypeGenreElementCDT AGenre, uint32_t AElement,
                                             bool ASuppressionFichierExterne);
    // The school year's weeks 1 to 52, within which the lesson book compares week domains.
    static TypeDomaine SemainesAnnee();
    // The course's entry over the domain, weeks compared within the year's 1 to 52; 0 when none.
    static uint32_t CahierDuCoursSurDomaine(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine);

    // The placement of a progression element into the lesson book: for each course and each week
    // of its domain, the copy an earlier placement left in that week's entry is deleted, the entry
    // made when missing, and ACreerCopie(entry, course, week) makes the new copy, which then
    // remembers the folder element and takes the element's documents. An element outside any
    // folder has nothing to be placed from and is refused, as are courses and domains of unequal
    // counts ("Contexte d'appel incorrect").
    static void AffecterAuCoursEtDomaine(const TServicesBase& AService, TBaseXiBrv* ABase,
                                         TypeGenreElementCDT AGenre, uint32_t AElement,
                                         const TypeCoursDomaine& ATableauCoursDomaine,
                                         const std::function<uint32_t(uint32_t, uint32_t, uint32_t)>& ACreerCopie);
    // The element placed last in the progression folder, through the folder elements' service.
    static void PlacerDansDossier(const TServicesBase& AService, uint32_t ADossier, TypeGenreElementCDT AGenre,
                                  uint32_t AElement);
};
