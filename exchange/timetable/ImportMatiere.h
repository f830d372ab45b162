#pragma once
// The subject import: each line names a subject by its label and code (a label alone takes the
// single subject of that label, else the code made of its first 6 letters), found or created
// through the subject service, and may give its colour and families.

#include "exchange/timetable/ImportTlx.h"

class TChampImportFamillesTlx;

namespace import_matiere_messages {
inline constexpr const char16_t* RS_EchecCreationMatiere = u"Echec lors de la création de la matière.";
inline constexpr const char16_t* RS_EntiteMatiere = u"Matière";
} // namespace import_matiere_messages

class TImportMatiere : public TImportTlx {
    TLX_CLASS(TImportMatiere, TImportTlx)
public:
    // The column view of the kind, in the order the mapping shows it.
    static std::vector<TypeViewImportExportChamp> Colonnes();

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}

    TChampImportString* FLibelle = nullptr;
    TChampImportString* FCode = nullptr;
    TChampImportInteger* FCouleur = nullptr;
    TChampImportFamillesTlx* FFamille = nullptr;
};
