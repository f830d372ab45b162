#pragma once
// The calendar of one resource's timetable: the header, one VEVENT for each course occurrence
// (a placed course and one week of the export domain in which it takes place for the resource),
// and the holidays. Each event's summary and location come from the title rendering (the
// event's label), its description from the detail rendering: their content order decides which
// items appear and in which order (RenduCoursBRV.h).
//
// Summary: the items joined by " - ", the main teacher left out of his own calendar; a course
// affected in the week (cancelled, replaced, on a holiday...) is written only with the
// cancelled-courses option, its summary then starting "ANNULE : ". Description: one line per
// item, "Label : value" (the labels singular or plural by count), its lines separated by line
// breaks (written "\n" in the file).

#include "printing/ical/ExportIcal.h"

#include <map>
#include <unordered_map>
#include <utility>

class TIndexComparaison_;
struct TypeCours;

class TExportIcalEmploi : public TExportIcalBrv {
public:
    enum TypeGenreAImprimer : uint8_t {
        imprimerProfs,
        imprimerGroupes,
        imprimerClasses,
        imprimerParties,
        imprimerSalles,
        imprimerSites
    };
    // Per kind, the resources of a course in the main sort order of their table.
    using TypeRessourcesDuCours = std::map<TypeGenreAImprimer, std::vector<uint32_t>>;

    TExportIcalEmploi(TBaseXiBrv* ABase, const TypeDomaine& ADomaine, TRenduCoursBRV* ARenduTitre,
                      TRenduCoursBRV* ARenduCours, String ARepertoire, bool AAvecDateCreation,
                      bool AGestionFuseauHoraire, bool AAvecCoursAnnules, bool AIgnorerCalendrierVide);

    String NomFichierRessource(const TypeRessourceImp& ARessource) override;
    void AjouterEntete(const TypeRessourceImp& ARessource) override;
    void AjouterEvenements(const TypeRessourceImp& ARessource) override;
    bool AjouterEvenementCours(uint32_t ACours) override;
    void AjouterTextesCours(uint32_t ACours) override;

    // "0800" from "8h00": the letters h removed, a leading zero on three digits.
    static String HeureDeLibelle(StringView ALibelle);

private:
    std::vector<uint32_t> CoursDeLaSemaine() const;
    TypeRessourcesDuCours RessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine) const;
    String ComposerTexteCours(const TRenduCoursBRV& ARendu, uint32_t ACours, bool AUneLigne,
                              const TypeRessourcesDuCours& ARessources) const;
    String LibelleProfesseur(const TRenduCoursBRV& ARendu, uint32_t AProfesseur) const;
    String ListeSallesCours(const TRenduCoursBRV& ARendu, const std::vector<uint32_t>& ASalles, int32_t& ANombre) const;
    // ":" or ";TZID=<zone>:" and the local date and hour of a course's start or end.
    String TexteHoraire(TDateTime ADate, StringView ALibelle) const;
    bool CoursTouche(uint32_t ACours) const;
    // The course's head count over the export's weeks, as text ("" when it has none).
    String TexteEffectif(uint32_t ACours) const;
    int32_t EffectifCours(uint32_t ACours) const;

    TypeDomaine FDomaineTravail;
    TRenduCoursBRV* FRenduTitre;

    // What one calendar reads again and again, read once for it (AjouterEvenements empties it:
    // the base may change between two calendars of one writer).
    // Whether the day lies in a holiday.
    bool EstFerie(TDateTime AJour) const;
    // Whether the day lies between the school year's first and last dates.
    bool DansAnnee(TDateTime AJour) const;
    std::vector<std::pair<double, double>> FFeries;
    // The course's record in the table, in place; null when it does not exist.
    const TypeCours* LireCours(uint32_t ACours) const;
    // The rank of an article in the order of the table's index (0: none).
    int32_t Rang(TIndexComparaison_* AIndex, uint32_t ANumero) const;
    mutable std::vector<std::pair<TIndexComparaison_*, std::vector<int32_t>>> FRangs;
    // A resource's display name: the teachers' by mode (nomProfesseur + the mode), their
    // abbreviation trimmed, a part's own name.
    enum TypeNom : uint8_t { nomGroupe, nomClasse, nomPartie, nomSalle, nomAbreviation, nomProfesseur };
    const String& Nom(TypeNom AGenre, uint32_t ANumero) const;
    mutable std::unordered_map<uint64_t, String> FNoms;
    // The stamps of the courses' last changes.
    std::unordered_map<double, String> FStampsModif;
    // The last answer of CoursTouche, for that course in that week.
    mutable uint32_t FToucheCours = 0, FToucheSemaine = 0;
    mutable bool FTouche = false;
};
