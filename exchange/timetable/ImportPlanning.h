#pragma once
// The planning import: each line gives a subject ("MAT"), a teacher ("Prof") and, for every
// sequence of every working day of the grid ("J_LU1"...), the classes the teacher has then in
// that subject. Cells of one sequence that share a class become one course with several
// teachers, identical courses on consecutive sequences of a day one longer course; each course
// is created through the course service and placed at its sequence once every line is read.

#include "exchange/timetable/ImportTlx.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TChampImportGrilleTlx;

namespace import_planning_messages {
inline constexpr const char16_t* RS_EntiteCours = u"Cours";
inline constexpr const char16_t* RS_EntiteMatiere = u"Matière";
inline constexpr const char16_t* RS_EntiteProfesseur = u"Professeur";
inline constexpr const char16_t* RS_EntiteClasse = u"Classe et partie";
inline constexpr const char16_t* RS_MatiereNonDesignee = u"Matière non désignée";
} // namespace import_planning_messages

// A teacher of a course being built: his subject and his classes (ascending, without repeats).
struct TPlanningProfesseur {
    uint32_t FNumeroProfesseur = 0;
    uint32_t FNumeroMatiere = 0;
    std::vector<uint32_t> FClasses;

    // The teacher and subject copied, the source's classes added.
    void Assign(const TPlanningProfesseur& ASource);
    bool EstIdentiqueA(const TPlanningProfesseur& AAutre) const;
    void AjouterClasse(uint32_t AClasse);
};

// One course being built: its teachers by number, its length in places, its first place.
struct TPlanningCours {
    std::map<uint32_t, TPlanningProfesseur> FProfesseurs;
    int32_t FDuree = 0;
    uint32_t FPlace = 0;
    int32_t FLigne = 0;

    std::vector<uint32_t> Classes() const;
    bool PartageUneClasseAvec(const TPlanningCours& AAutre) const;
    bool EstIdentiqueA(const TPlanningCours& AAutre) const;
};

// An entry of a place's list: a course of its own, or a link to a course begun at an earlier
// sequence that now covers this one.
struct TEntreePlanning {
    std::unique_ptr<TPlanningCours> Cours;
    TPlanningCours* Lien = nullptr;
    TPlanningCours* Designe() const { return Cours ? Cours.get() : Lien; }
};
using TListesPlanning = std::map<uint32_t, std::vector<TEntreePlanning>>;

class TImportPlanning : public TImportTlx {
    TLX_CLASS(TImportPlanning, TImportTlx)
public:
    // The columns offered for mapping; the grid fields are mapped by position.
    static std::vector<TypeViewImportExportChamp> Colonnes();

    void DeclarerChamps() override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur, TCorrespondanceImport* ACorresp) override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;

    int32_t GetNbChampsGrille() const { return int32_t(FGrille.size()); }
    // Nil outside 0 .. count - 1.
    TChampImportGrilleTlx* GetChampGrille(int32_t APosition) const;
    // The positions of the first and last grid fields of that field's day.
    void GetIndiceDebutFinJour(TChampImport* AChamp, int32_t& AIndiceDebut, int32_t& AIndiceFin) const;
    // The position of the grid field of that name; 0 when none.
    int32_t GetIndexChamp(TChampImport* AChamp) const;

    // Teachers sharing a class at the same place become one course.
    static void FusionnerALaPlace(std::vector<TEntreePlanning>& AListe);
    // Identical courses of consecutive sequences of one day become one longer course.
    static void FusionnerSequencesConsecutives(TListesPlanning& AListes, uint32_t APlacesParSequence,
                                               uint32_t APlacesParJour, uint32_t APlacesParSemaine);

    TChampImportString* FMat = nullptr;
    TChampImportString* FProf = nullptr;
    std::vector<TChampImportGrilleTlx*> FGrille;

private:
    static void AjouterCoursALaPlace(TListesPlanning& AListes, uint32_t APlace, std::unique_ptr<TPlanningCours> ACours);
    // The course's article number, 0 when none was created.
    uint32_t CreerCours(const TPlanningCours& ACours);
    void RepartirParCellules(uint32_t ACours, const std::vector<std::pair<uint32_t, uint32_t>>& AHorsDeSesClasses);

    std::unique_ptr<TListesPlanning> FNumPlaceToPlanningCours;
};
