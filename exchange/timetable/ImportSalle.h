#pragma once
// The room import: each line names a room ("<group> room" puts it in a room group, found or
// created with two occurrences), found or created through the room service, and may give its
// information text, capacity, number of occurrences, manager's e-mail and families.

#include "exchange/timetable/ImportTlx.h"

class TChampImportFamillesTlx;
class TChampImportSalle;

namespace import_salle_messages {
inline constexpr const char16_t* RS_EntiteSalle = u"Salle";
inline constexpr const char16_t* RS_EntiteGroupeDeSalles = u"Groupe de salles";
} // namespace import_salle_messages

class TImportSalle : public TImportTlx {
    TLX_CLASS(TImportSalle, TImportTlx)
public:
    static std::vector<TypeViewImportExportChamp> Colonnes();

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    // A line without a room name, or whose room cannot be had, is refused without a message.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}

    TChampImportSalle* FNom = nullptr;
    TChampImportFamillesTlx* FFamille = nullptr;
    TChampImportString* FInfos = nullptr;
    TChampImportString* FEmail = nullptr;
    TChampImportInteger* FCapacite = nullptr;
    TChampImportInteger* FNombre = nullptr;
};
