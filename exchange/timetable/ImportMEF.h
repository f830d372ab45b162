#pragma once
// The study-code (MEF) import: each line finds or creates a study code by its two codes, sets its
// level and head counts, and ties one subject to it (found or created as by the subject import)
// with the tie's weighting, discipline, head counts, durations and choice mode, each through the
// services.

#include "exchange/timetable/ImportTlx.h"

class TChampImportDisciplineTlx;
class TChampImportNiveauTlx;
class TChampImportPonderationTlx;

namespace import_mef_messages {
inline constexpr const char16_t* RS_EntiteMEF = u"MEF";
} // namespace import_mef_messages

class TImportMEF : public TImportTlx {
    TLX_CLASS(TImportMEF, TImportTlx)
public:
    static std::vector<TypeViewImportExportChamp> Colonnes();

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    // A line whose study code can be neither found nor created is refused without a message.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}

    TChampImportString* FCode1 = nullptr;
    TChampImportString* FCode2 = nullptr;
    TChampImportString* FLibelle = nullptr;
    TChampImportString* FLibLong = nullptr;
    TChampImportNiveauTlx* FNiveau = nullptr;
    TChampImportInteger* FEffectif = nullptr;
    TChampImportInteger* FEffClasse = nullptr;
    TChampImportString* FMatiereNom = nullptr;
    TChampImportString* FMatiereCode = nullptr;
    TChampImportPonderationTlx* FPonderation = nullptr;
    TChampImportString* FDiscCode = nullptr;
    TChampImportString* FDiscLib = nullptr;
    TChampImportDisciplineTlx* FDiscCetL = nullptr;
    TChampImportInteger* FEffMat = nullptr;
    TChampImportInteger* FEffGroupe = nullptr;
    TChampImportDuree* FDureeClasse = nullptr;
    TChampImportDuree* FDureeDedouble = nullptr;
    TChampImportDuree* FDureeReduite = nullptr;
    TChampImportEnumere* FModalite = nullptr;

private:
    // The tie of the subject to the study code, found or created and marked as made by hand.
    uint32_t LienMatiere(uint32_t AMEF, uint32_t AMatiere);
    // True when something imported means the given field is there.
    bool Donne(TCorrespondanceImport* ACorresp, TChampImport* AChamp) const;
};
