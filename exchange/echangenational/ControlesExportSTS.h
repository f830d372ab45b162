#pragma once
// The checks the export wizard runs before anything is written, without any window: the courses
// that cannot be sent, the subjects, teachers and classes without national counterpart, the
// teachers' allowances, the courses off their classes' MEF, the groups' names and head counts and,
// for private establishments, the groups' contracts. Each walks one table of the base in its main
// order, asks the export's controller or the course diagnostics about each row, reports its
// progress (0 to 100) and answers True when nothing is wrong; otherwise it keeps the rows found
// and the text its page shows. The rows found are what the administration window extracts.
//
//     TControlesExportSTS controles(controleur);
//     if (!controles.ControlerCours()) show(controles.Resultat().Texte);

#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace echange_national {

class TImportExport;

// What a failed check leaves for its page: the result text (with the count found).
struct TResultatControleSTS {
    String Texte;
    int32_t Nombre = 0;
};

// A row of the group correction list: base name, head count, name sent, head count sent.
struct TLigneCorrectionGroupe {
    String Nom, Effectif, NomSTS, EffectifSTS;
};

class TControlesExportSTS {
public:
    explicit TControlesExportSTS(TImportExport& AControleur) : FControleur(AControleur) {}

    // The gauge: the percentage after each row (k * 100 / N rounded).
    std::function<void(int32_t APourcentage)> Progression;
    // The conformity check's three gauges: subjects, teachers, classes.
    std::function<void(int32_t AJauge, int32_t APourcentage)> ProgressionConformite;

    bool ControlerCours();
    bool ControlerConformite();
    bool ControlerAHE();
    bool ControlerMEF();
    bool ControlerGroupes();
    bool ControlerContrats();

    // The correction list's rows: the groups whose sent name is not their own (without national
    // group) or whose head count reaches 100.
    std::vector<TLigneCorrectionGroupe> LignesCorrectionGroupes();
    // Where the administration window opens after the data extraction: work group and tab.
    std::pair<String, String> AdresseExtraction() const;

    const TResultatControleSTS& Resultat() const { return FResultat; }

    std::vector<uint32_t> FCoursNonConformes;
    std::vector<uint32_t> FMatieresNonConformes;
    std::vector<uint32_t> FProfesseursNonConformes;
    std::vector<uint32_t> FClassesNonConformes;
    std::vector<uint32_t> FGroupesNonConformes;
    // Empty: "GEP".
    String FGroupeTravailExtraction;

private:
    void Avancer(size_t AIndice, size_t ANombre, int32_t AJauge = -1);

    TImportExport& FControleur;
    TResultatControleSTS FResultat;
};

} // namespace echange_national
