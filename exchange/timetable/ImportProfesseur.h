#pragma once
// The teacher import: each line finds its teacher by name and first name or creates one, then
// writes each changed value through its own operation of the teacher service.

#include "exchange/framework/ChampsStandards.h"
#include "exchange/timetable/ImportTlx.h"

#include "data/valuetypes/EnumerationsCours.h"

class TChampImportDisciplineTlx;

namespace import_professeur_messages {
inline constexpr const char16_t* RS_EchecCreationProfesseur = u"Echec lors de la création du professeur.";
inline constexpr const char16_t* RS_ChampsObligatoiresNonAssocies =
    u"Des champs obligatoires ne sont pas associés pour l'import.";
inline constexpr const char16_t* RS_EntiteProfesseur = u"Professeur";
} // namespace import_professeur_messages

class TImportProfesseur : public TImportTlx {
    TLX_CLASS(TImportProfesseur, TImportTlx)
public:
    // The columns offered for mapping that this import reads, in the mapping's order.
    static std::vector<TypeViewImportExportChamp> Colonnes();

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}

    // "P" or "Principal", "S" or "Secondaire" (case aside); anything else is frozen.
    static TypeSupport SupportDepuisTexte(const String& ATexte);

    TChampImportString* FNom = nullptr;
    TChampImportString* FPrenom = nullptr;
    TChampImportString* FCivilite = nullptr;
    TChampImportString* FAbreviation = nullptr;
    TChampImportString* FDiscCode = nullptr;
    TChampImportString* FDiscLib = nullptr;
    TChampImportDisciplineTlx* FDiscCL = nullptr;
    TChampImportString* FSupport = nullptr;
    // Declared only for a user with the right on each; never shown as read.
    TChampImportSecret* FLogin = nullptr;
    TChampImportSecret* FMdp = nullptr;

protected:
    std::vector<String> NomsColonnesSecretes() const override { return {u"LOGIN", u"MDP"}; }

private:
    void MettreAJourProfesseur(TCorrespondanceImport* ACorresp, uint32_t ANumero);
};
