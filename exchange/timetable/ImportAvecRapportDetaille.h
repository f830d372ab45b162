#pragma once
// An import whose every line leaves its trace in a detailed report: before a tuple is imported
// each source value is converted with its field, as the import will, and the value read, the
// correction or the refusal is recorded with its message; while the tuple is validated the
// derived import records the articles it created, changed or deleted through the helpers
// below; at the end of the run (also after a failure) the report is saved.
//
// The report is made, defined (DefinitionTable) and handed over by the caller; not owned.

#include "exchange/framework/ImportExport.h"

#include <initializer_list>
#include <vector>

class TNoeudXML;
class TRapportDetaille;

namespace import_rapport_messages {
inline constexpr const char16_t* RS_ChampObligatoireVide = u"Le champ obligatoire \"%s\" est vide";
inline constexpr const char16_t* RS_ComplementairesManquants =
    u"Champ(s) complémentaire(s) \"%s\" manquant(s) ou vide(s)";
inline constexpr const char16_t* RS_EchecMiseAJour = u"Echec de la mise à jour";
inline constexpr const char16_t* RS_EchecCreation = u"Echec de la création";
} // namespace import_rapport_messages

class TImportAvecRapportDetaille : public TImport {
    TLX_CLASS(TImportAvecRapportDetaille, TImport)
public:
    // Records the line and each of its values, classifying every failure.
    void InitialiserTuple(int32_t ANumeroTuple, TSourceImport* ASource,
                          TCorrespondanceImport* ACorresp) override;
    void FinaliserImport() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    // Outside a simulation: the report's current line becomes this one, its gathered fields
    // emptied. Always true.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    // Saves the report as a new "Import_<table>_<6 random characters>.Xml" of the temporary
    // folder, readable by its owner only, the table's label made one part of a file name; a
    // failure to create the file raises.
    virtual void EnregistrerRapportImport();

    // The handler of the dependency checks between sub-fields.
    void ErreurDependance(TypeCodeValidationImportExport ACode, TObject* ASender,
                          EExceptionImportExport* AExcept, int32_t ANumeroTuple,
                          const std::vector<String>& AListeChamps);

    TRapportDetaille* RapportDetaille() const { return FRapportDetaille; }
    void SetRapportDetaille(TRapportDetaille* ARapport) { FRapportDetaille = ARapport; }

protected:
    // Into the report's current line. Arrays go by (name, value).
    void AjouterCreationEntite(const String& AEntite);
    void AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle);
    void AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle,
                               std::initializer_list<String> ADetail);
    // With the fields gathered since the line began, then emptied.
    void AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle);
    void AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                   std::initializer_list<String> ADetail);
    void AJouterChampModifie(TChampImport* AChamp);
    void AJouterChampModifie(std::initializer_list<String> AChamps);
    bool AuMoinsUnChampModifie() const;
    // The line refused with the message.
    void AjouterErreurLigne(const String& AMessage);
    // The field not imported, with the message.
    void AjouterErreurChamp(const String& AChamp, const String& AMessage);
    void AjouterErreurModificationChamp(TChampImport* AChamp);
    void AjouterErreurCreationChamp(TChampImport* AChamp);

    // The names of the columns holding a login or a password, declared or not (a right may keep
    // the field out); the report shows a mask in place of such a column's value, whatever field
    // the column feeds or none.
    virtual std::vector<String> NomsColonnesSecretes() const { return {}; }

    TRapportDetaille* FRapportDetaille = nullptr;

private:
    // Whether the source column holds a login or password: its field is one, or the column (by
    // its name, or by the field a saved mapping gave it) is one of NomsColonnesSecretes.
    bool ColonneSecrete(const String& AColonne, TChampImport* AChamp, TCorrespondanceImport* ACorresp) const;
    void EnregistrerValeurLue(const TNoeudXML& ALigne, TChampImport* AChamp, const String& AValeur,
                              bool ASecrete, TSourceImport* ASource);

    std::vector<String> FNomsSecrets;
    std::vector<bool> FColonnesSecretes; // by source position, found at the run's first line
    std::vector<TChampImport*> FChampsColonnes; // the field of each source position, alike
};
