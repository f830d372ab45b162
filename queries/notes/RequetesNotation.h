#pragma once
// The dates of a pupil's marks by the groups, class parts and resources they were given in,
// for the checks that a change of membership would leave marks behind.

#include "data/valuetypes/GenreRessource.h"
#include "data/xi/BaseXi.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <span>
#include <vector>

class TParametresAnnee;
class TRequetesEleve;
class TRequetesServiceNotation;
class TXiDevoir;
class TXiNoteDEleve;
class TXiRelationGroupeComposante;
class TXiService;

class TRequetesNotation : public TRequetesXi {
    TLX_CLASS(TRequetesNotation, TRequetesXi)
public:
    TRequetesNotation(TParametresAnnee* AAnnee, TXiDevoir* ADevoirs, TXiNoteDEleve* ANotes, TXiService* AServices,
                      TXiRelationGroupeComposante* AComposantes, TRequetesServiceNotation* AServicesNotation,
                      TRequetesEleve* AEleves)
        : FAnnee(AAnnee), FDevoirs(ADevoirs), FNotes(ANotes), FServices(AServices), FComposantes(AComposantes),
          FServicesNotation(AServicesNotation), FEleves(AEleves) {}

    // Dates are those of the marks' assignments; absences give none; 0 when none.
    TDateTime DateDerniereNoteDansLesGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime AD1,
                                             TDateTime AD2);
    TDateTime DateDerniereNoteDansLesServicesDeGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                       TDateTime AD1, TDateTime AD2);
    std::vector<TDateTime> DatesNotesDansLesServicesDeGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                              TDateTime AD1, TDateTime AD2);
    TDateTime DateDerniereNoteParSemaine(uint32_t AEleve, uint32_t AGroupe, const TypeDomaine& ASemaines);
    TDateTime DateDerniereNoteDansLesParties(uint32_t AEleve, uint32_t APartie, const TypeDomaine& ASemaines);

    // Groups, classes or class parts (a part stands for the groups that hold it); any
    // other genre gives no mark. The marks given in the listed resources between the dates.
    void NotesDeLEleve(uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources, TDateTime AD1,
                       TDateTime AD2, TypeEnsembleCardinal& ANotes);
    // The marks of the school year given outside the listed resources.
    void NotesDeLEleveHorsRessources(uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
                                     TypeEnsembleCardinal& ANotes);
    TDateTime DateDerniereNoteHorsRessources(uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
                                             TDateTime AD1, TDateTime AD2);

private:
    // The date of a mark that is no absence and whose assignment lies between the dates; 0 otherwise.
    TDateTime DateDeLaNote(uint32_t ANote, TDateTime AD1, TDateTime AD2);
    void Notes(uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources, TDateTime AD1, TDateTime AD2,
               uint8_t AMode, TypeEnsembleCardinal& ANotes);

    TParametresAnnee* FAnnee;
    TXiDevoir* FDevoirs;
    TXiNoteDEleve* FNotes;
    TXiService* FServices;
    TXiRelationGroupeComposante* FComposantes;
    TRequetesServiceNotation* FServicesNotation;
    TRequetesEleve* FEleves;
};
