#pragma once
// The pupil import: each line finds its pupil by identity (name, first name, birth date; an
// ambiguous identity finds none and a new pupil is created), then fills what the pupil lacks
// or replaces what the line changes, written back through the pupil service in one call.

#include "exchange/timetable/ImportTlx.h"

class TChampImport3Etats;
class TChampImportStructuresTlx;
struct TypeEleve;

namespace import_eleve_messages {
inline constexpr const char16_t* RS_EchecCreationEleve = u"Echec lors de la création de l'élève.";
inline constexpr const char16_t* RS_NumeroNationalDejaAffecte = u"Ce numéro national est déjà affecté à un autre élève";
inline constexpr const char16_t* RS_EchecMiseAJour = u"Echec de la mise à jour";
inline constexpr const char16_t* RS_EntiteEleve = u"Elève";
inline constexpr const char16_t* RS_EntiteClasse = u"Classe et partie";
inline constexpr const char16_t* RS_EchecMiseEnRelation = u"Echec de la mise en relation";
} // namespace import_eleve_messages

class TImportEleve : public TImportTlx {
    TLX_CLASS(TImportEleve, TImportTlx)
public:
    // The columns offered for mapping that this import reads, in the mapping's order.
    static std::vector<TypeViewImportExportChamp> Colonnes();

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {
        FinaliserRapportImportClasse();
    }

    // The single pupil of that identity, 0 when none or several: the exact identity, the same
    // name and first name without a stored birth date, the same name and birth date without a
    // stored first name, and without a birth date on the line, the same name and first name
    // whatever the stored date.
    static uint32_t ChercherParIdentite(const String& ANom, const String& APrenom, TDateTime ADateNaissance);

    TChampImportString* FNom = nullptr;
    TChampImportString* FPrenom = nullptr;
    TChampImportString* FCivil = nullptr;
    TChampImportDate* FDateNaiss = nullptr;
    TChampImportSexe* FSexe = nullptr;
    TChampImportString* FNumNation = nullptr;
    TChampImportBoolean* FRedoublant = nullptr;
    TChampImport3Etats* FCotise = nullptr;
    TChampImportStructuresTlx* FClasseEnCours = nullptr;

private:
    // Each class of the line found or created, the pupil enrolled in it from the start of the
    // year with no end unless already there.
    void ImporterClasses(uint32_t ANumeroEleve);
    uint32_t TrouverOuCreerEleve(bool& ACree);
    // A created pupil is also marked extracted, so that the administration's extraction shows it.
    bool MettreAJourEleve(TCorrespondanceImport* ACorresp, uint32_t ANumeroEleve, bool ACree);
};
