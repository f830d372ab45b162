#pragma once
// The preparation of a base for the next school year: the new year's dates, and for each kind of
// data (courses, councils, periods, subject and resource constraints, unavailabilities, pupils,
// sent letters) whether it is carried over, reset or deleted. "Valider" applies the choices to
// the base through the school-year change service, after the console's authentication.

#include "data/valuetypes/EnumerationsCours.h"
#include "declarations/calendar/ServiceChangementAnneeScolaire.h"


#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IPersonnalisationCalendrier;
class QLabel;
class TBaseXiBrv;
class TVqbsSkinComboBox;
class QAbstractButton;
class QString;
class QWidget;
class TVqbsSkinButton;
class TVqbsSkinDateEdit;
class TVqSkinCheckBox;
class TVqSkinFormArrondie;
class TVqSkinRadioButton;

namespace changement_annee {
// The year's bounds after a change of its first (ADebutChange) or last date: the first date
// back to the start of its grid week, or the last forward to the end of its week, and the other
// moved so that the year spans 21 to 363 days after its first date.
void AjusterDates(TDateTime& ADebut, TDateTime& AFin, bool ADebutChange,
                  const std::function<TDateTime(TDateTime)>& ADebutDeSemaine,
                  const std::function<TDateTime(TDateTime)>& AFinDeSemaine);
} // namespace changement_annee

// A calendar's periods offered as the new year's weeks of its courses when the periods are not
// kept: their names in the table's order with their weeks, or the whole year's name alone (the
// complete domain) for a calendar without periods of its own.
struct TPeriodesChangementAnnee {
    std::vector<String> Libelles;
    std::vector<TypeDomaine> Domaines; // empty: the complete domain
    size_t Courante = 0;               // the item shown first
};

// What the base holds, which decides the options the window offers.
struct TContenuChangementAnnee {
    bool CoursNormaux = false;  // a course of ordinary teaching
    bool Conseils = false;      // a class council
    uint32_t NombreProfesseurs = 0, NombreClasses = 0, NombreSalles = 0; // their predefined rows included
    bool GestionParEleves = false;
    bool ContraintesMatieres = false;
    bool CourriersEnvoyes = false; // letters sent, and the right to manage them
    std::vector<TPeriodesChangementAnnee> Calendriers; // by rank, at most two
};
// Read from a school base; APeriodeCourante: the period current in the administration window.
TContenuChangementAnnee LireContenuChangementAnnee(TBaseXiBrv* ABase, uint32_t APeriodeCourante = 0);

class TFicheChangementAnneeScolaire {
public:
    // AService may be null: "Valider" then only closes. ANomBase: the base's file name, for the
    // caption; AAncienDebut, AAncienneFin: its current year.
    TFicheChangementAnneeScolaire(IServiceGestionChangementAnneeScolaire* AService, const TypeChangementAnneeScolaire& AParametres,
                                  const String& ANomBase, TDateTime AAncienDebut, TDateTime AAncienneFin,
                                  QWidget* AOwner = nullptr);
    ~TFicheChangementAnneeScolaire();

    // Modal until "Valider" (1) or "Annuler" (2).
    int Executer();
    // "Valider": the choices read and, after the console's authentication, applied through the
    // service under a wait window; true (the window closes) once authenticated, whether the
    // service succeeded or raised. Only a success runs ApresChangement.
    bool Valider();
    // What follows a change applied: the displays and the base's caches told.
    std::function<void()> ApresChangement;
    // Why the last "Valider" did not change the base (empty when it did, or was not clicked).
    const String& Erreur() const { return FErreur; }

    const TypeChangementAnneeScolaire& Parametres() const { return FParametres; }
    TVqSkinFormArrondie* Fiche() const { return FFiche; }
    // A control by its name, as the tests and the gallery reach them.
    TVqSkinRadioButton* Radio(const char* ANom) const;
    TVqSkinCheckBox* Case(const char* ANom) const;
    QAbstractButton* Bouton(const char* ANom) const;
    TVqbsSkinDateEdit* DateDebut() const { return FDateDebut; }
    TVqbsSkinDateEdit* DateFin() const { return FDateFin; }

    // Offers only what the base holds: the courses' options with ordinary courses, the
    // councils' with councils, the periods' per calendar (with the periods to take the weeks
    // from), the unavailabilities with teachers, classes or rooms of its own, the pupils' in a
    // base managed per pupil, the subject constraints when there are some, the letters sent.
    void SetContenuBase(const TContenuChangementAnnee& AContenu);
    TVqbsSkinComboBox* ComboPeriode(int ARang) const { return FComboPeriodes[ARang == 2 ? 1 : 0]; }
    // The controls of an option by its title's name ("Cours", "Conseils", "Periodes",
    // "ContraintesMatieres", "IndisposProfs", "IndisposClasses", "IndisposSalles", "Eleves",
    // "Courriers").
    std::vector<QWidget*> Section(const char* ANom) const;

    // The base's school year on the date of the letters deleted (within the old year).
    void SetPersonnalisationCalendrier(const std::shared_ptr<IPersonnalisationCalendrier>& APersonnalisation);

    // The grid's week: by default from Monday to Sunday.
    std::function<TDateTime(TDateTime)> DebutDeSemaine;
    std::function<TDateTime(TDateTime)> FinDeSemaine;
    // The buttons beside the teachers' and the classes' unavailabilities: their standard grid.
    std::function<void(TypeGenreArticleDispo)> AfficherGrilleStandard;
    // Shows a message; by default the simple-message service.
    std::function<void(const QString&)> Informer;

private:
    void Construire(const String& ANomBase, TDateTime AAncienDebut, TDateTime AAncienneFin);
    void MontrerParametres();
    // The record from the controls.
    void LireControles();
    void MettreAJourDisponibilite();
    void AjusterTaille();
    void ValiderDate(bool ADebut);

    IServiceGestionChangementAnneeScolaire* FService;
    TypeChangementAnneeScolaire FParametres;
    TVqSkinFormArrondie* FFiche;
    TVqbsSkinDateEdit* FDateDebut;
    TVqbsSkinDateEdit* FDateFin;
    TVqbsSkinDateEdit* FDateCourriers;
    TVqbsSkinComboBox* FComboPeriodes[2] = {};
    QLabel* FLabelsPeriode[2] = {};
    QLabel* FTitrePeriodes = nullptr;
    std::map<std::string, std::vector<QWidget*>> FSections;
    TContenuChangementAnnee FContenu;
    bool FAvecContenu = false;
    int FResultat = 0;
    bool FMiseAJour = false;
    String FErreur;
};

// The window over a school base of the server, modal: its school-year change service, the
// options its content calls for (APeriodeCourante first among a calendar's periods), the grid's
// weeks, the letters' date on its school year, the standard grids from the buttons. With
// AInitialiser, AParametres starts from the base's defaults (AAvecZoneDeVacances: the dates of
// its holiday zone). AParametres takes the choices back, after "Annuler" too. ANomBase: the
// base's file name. 1 after "Valider", else 2, also when the change failed: AErreur, when
// given, then takes why.
int AfficherChangementAnneeScolaire(TBaseXiBrv* ABase, const String& ANomBase, TypeChangementAnneeScolaire& AParametres,
                                    bool AInitialiser, bool AAvecZoneDeVacances, uint32_t APeriodeCourante = 0,
                                    QWidget* AOwner = nullptr, String* AErreur = nullptr);
