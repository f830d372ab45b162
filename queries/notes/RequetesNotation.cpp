#include "queries/notes/RequetesNotation.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesNotation)

TDateTime TRequetesNotation::DateDeLaNote(uint32_t ANote, TDateTime AD1, TDateTime AD2) {
    TypeNoteDEleve note;
    TypeDevoir devoir;
    if (!FNotes->TryLireArticle(ANote, note) || note.Note == NoteAbsent || note.Note == NoteAbsentZero ||
        !FDevoirs->TryLireArticle(note.NumeroDevoir, devoir))
        return 0;
    return AD1 <= devoir.DateDevoir && devoir.DateDevoir <= AD2 ? devoir.DateDevoir : TDateTime(0);
}

TDateTime TRequetesNotation::DateDerniereNoteDansLesGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                            TDateTime AD1, TDateTime AD2) {
    double derniere = 0;
    for (uint32_t groupe : AGroupes)
        for (uint32_t service : FServices->NumerosServicesDuGroupe(groupe, false))
            for (uint32_t note : FNotes->NotesDeLEleveDuService(service, AEleve))
                derniere = std::max(derniere, double(DateDeLaNote(note, AD1, AD2)));
    return derniere;
}

std::vector<TDateTime> TRequetesNotation::DatesNotesDansLesServicesDeGroupes(uint32_t AEleve,
                                                                           std::span<const uint32_t> AGroupes,
                                                                           TDateTime AD1, TDateTime AD2) {
    std::vector<TDateTime> dates;
    TypeNoteDEleve note;
    for (uint32_t n : FNotes->NotesDeLEleveEntreLesDates(AEleve, AD1, AD2)) {
        const TDateTime date = DateDeLaNote(n, AD1, AD2);
        if (date <= 0 || !FNotes->TryLireArticle(n, note)) continue;
        const uint32_t service = FServicesNotation->ServiceDuDevoirPourLEleve(AEleve, note.NumeroDevoir);
        if (service == 0) continue;
        if (std::find(AGroupes.begin(), AGroupes.end(), FServices->NumeroGroupeDuService(service)) != AGroupes.end())
            dates.push_back(date);
    }
    return dates;
}

TDateTime TRequetesNotation::DateDerniereNoteDansLesServicesDeGroupes(uint32_t AEleve,
                                                                      std::span<const uint32_t> AGroupes,
                                                                      TDateTime AD1, TDateTime AD2) {
    double derniere = 0;
    for (TDateTime date : DatesNotesDansLesServicesDeGroupes(AEleve, AGroupes, AD1, AD2))
        derniere = std::max(derniere, double(date));
    return derniere;
}

TDateTime TRequetesNotation::DateDerniereNoteParSemaine(uint32_t AEleve, uint32_t AGroupe,
                                                        const TypeDomaine& ASemaines) {
    double derniere = 0;
    const uint32_t groupes[] = {AGroupe};
    for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!ASemaines.Contient(semaine)) continue;
        TypeDomaine une;
        une.AjouterSemaine(semaine);
        TDateTime d1 = 0, d2 = 0;
        FAnnee->DatesDuDomaine(une, d1, d2);
        derniere = std::max(derniere, double(DateDerniereNoteDansLesServicesDeGroupes(AEleve, groupes, d1, d2)));
    }
    return derniere;
}

TDateTime TRequetesNotation::DateDerniereNoteDansLesParties(uint32_t AEleve, uint32_t APartie,
                                                            const TypeDomaine& ASemaines) {
    double derniere = 0;
    for (uint32_t groupe : FComposantes->NumerosGroupesContenant(PartieDivision, APartie))
        derniere = std::max(derniere, double(DateDerniereNoteParSemaine(AEleve, groupe, ASemaines)));
    return derniere;
}

void TRequetesNotation::Notes(uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
                              TDateTime AD1, TDateTime AD2, uint8_t AMode, TypeEnsembleCardinal& ANotes) {
    ANotes = TypeEnsembleCardinal();
    if (AGenre != Groupe && AGenre != Classe && AGenre != PartieDivision) return;
    TypeEnsembleCardinal ressources;
    if (AGenre == PartieDivision)
        ressources = FComposantes->NumerosGroupesContenantUnDes(PartieDivision, ARessources);
    else
        ressources.AddNotSorted(ARessources);
    TypeNoteDEleve note;
    for (uint32_t n : FNotes->NotesDeLEleveEntreLesDates(AEleve, AD1, AD2)) {
        if (!FNotes->TryLireArticle(n, note)) continue;
        const uint32_t service = FServicesNotation->ServiceDuDevoirPourLEleve(AEleve, note.NumeroDevoir);
        const uint32_t ressource =
            service == 0 ? 0
                         : (AGenre == Classe ? FServices->NumeroClasseDuService(service)
                                             : FServices->NumeroGroupeDuService(service));
        if (ressources.Contains(ressource) == (AMode == 0)) ANotes.Add(n);
    }
}

void TRequetesNotation::NotesDeLEleve(uint32_t AEleve, TypeGenreRessource AGenre,
                                      std::span<const uint32_t> ARessources, TDateTime AD1, TDateTime AD2,
                                      TypeEnsembleCardinal& ANotes) {
    Notes(AEleve, AGenre, ARessources, AD1, AD2, 0, ANotes);
}

void TRequetesNotation::NotesDeLEleveHorsRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                    std::span<const uint32_t> ARessources,
                                                    TypeEnsembleCardinal& ANotes) {
    Notes(AEleve, AGenre, ARessources, FAnnee->PremiereDate(), FAnnee->DerniereDate(), 1, ANotes);
}

TDateTime TRequetesNotation::DateDerniereNoteHorsRessources(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                                            TypeGenreRessource AGenre, TDateTime AD1,
                                                            TDateTime AD2) {
    TypeEnsembleCardinal notes;
    NotesDeLEleveHorsRessources(AEleve, AGenre, ARessources, notes);
    double derniere = 0;
    for (uint32_t n : notes) derniere = std::max(derniere, double(DateDeLaNote(n, AD1, AD2)));
    return derniere;
}
