#pragma once
// The teacher import: each line finds its teacher by name and first name or creates one, then
// writes each changed value through its own operation of the teacher service. The
// administrative fields, the connection login and the password are declared only for a user
// with the right on each.

#include "exchange/framework/ChampsStandards.h"
#include "exchange/timetable/ImportTlx.h"

#include "data/valuetypes/EnumerationsCours.h"

#include <initializer_list>

class TChampImportCoordonnees;
class TChampImportDisciplineTlx;
class TChampImportFamillesTlx;

namespace import_professeur_messages {
inline constexpr const char16_t* RS_EchecCreationProfesseur = u"Echec lors de la création du professeur.";
inline constexpr const char16_t* RS_ChampsObligatoiresNonAssocies =
    u"Des champs obligatoires ne sont pas associés pour l'import.";
inline constexpr const char16_t* RS_EntiteProfesseur = u"Professeur";
inline constexpr const char16_t* RS_EchecMiseAJour = u"Echec de la mise à jour";
} // namespace import_professeur_messages

class TImportProfesseur : public TImportTlx {
    TLX_CLASS(TImportProfesseur, TImportTlx)
public:
    // The columns offered for mapping: the export's, which this import shares, and their categories.
    static std::vector<TypeViewImportExportChamp> Colonnes();
    static std::vector<TypeViewImportExportChampCategorie> Categories();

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
    TChampImportString* FNomJeuneFille = nullptr;
    TChampImportExport* FCompDisc = nullptr;
    TChampImportString* FDiscCode = nullptr;
    TChampImportString* FDiscLib = nullptr;
    TChampImportDisciplineTlx* FDiscCL = nullptr;
    TChampImportFamillesTlx* FFamilles = nullptr;
    TChampImportDate* FDDN = nullptr;
    TChampImportString* FLieuNaissance = nullptr;
    TChampImportCoordonnees* FCoordonnees = nullptr;
    TChampImportString* FINSEE = nullptr;
    TChampImportDuree* FApport = nullptr;
    TChampImportString* FStatut = nullptr;
    TChampImportString* FAbreviation = nullptr;
    // The administrative fields: nil without the right to them.
    TChampImportExport* FCompRecrut = nullptr;
    TChampImportString* FDiscRecrutCode = nullptr;
    TChampImportString* FDiscRecrutLibelle = nullptr;
    TChampImportDisciplineTlx* FDiscRecrutCL = nullptr;
    TChampImportDate* FDateAffectation = nullptr;
    TChampImportString* FModaliteAffectation = nullptr;
    TChampImportString* FModaliteService = nullptr;
    TChampImportDate* FDateInspection = nullptr;
    TChampImportDouble* FNoteInspection = nullptr;
    TChampImportString* FGrade = nullptr;
    TChampImportDate* FDateGrade = nullptr;
    TChampImportInteger* FEchelon = nullptr;
    TChampImportDate* FDateEntreeEchelon = nullptr;
    TChampImportString* FDiplome = nullptr;
    TChampImportString* FFonction = nullptr;
    TChampImportEnumere* FSupport = nullptr;
    TChampImportString* FNatureSupport = nullptr;
    // Declared only for a user with the right on each; never shown as read.
    TChampImportSecret* FLogin = nullptr;
    TChampImportSecret* FMdp = nullptr;

protected:
    std::vector<String> NomsColonnesSecretes() const override { return {u"LOGIN", u"MDP"}; }

private:
    // When no teacher bears the line's name and first name, the one the line names otherwise: the
    // single teacher of its national insurance number, else the one whose name is the line's
    // maiden name (a teacher who married since the last file), with the line's first name;
    // 0 when none, or when his birth date is another than the line's.
    uint32_t ChercherSousUnAutreNom(TCorrespondanceImport* ACorresp, const String& ANom, const String& APrenom);
    void MettreAJourProfesseur(TCorrespondanceImport* ACorresp, uint32_t ANumero);
    // The discipline of the code column given, else of the combined one, written through the
    // operation when it differs; the creation error or the outcome reported on each mapped
    // field of the three.
    template <class Modifier>
    void ImporterDiscipline(TCorrespondanceImport* ACorresp, uint32_t ANumero, uint32_t AActuelle,
                            TChampImportString* ACode, TChampImportString* ALibelle,
                            TChampImportDisciplineTlx* ACodeLibelle, Modifier AModifier);
    // The outcome of one write, on each mapped field: modified, or its modification error.
    void Signaler(TCorrespondanceImport* ACorresp, std::initializer_list<TChampImport*> AChamps, bool AReussi);
};
