#pragma once
// The class import: each line names a class ("6A") or a class part ("<6A> <Langues> Allemand"),
// found or created through the class services. A class may also get its head count, its level,
// its two main teachers ("Name/First name" or words split between them) and its families; a
// part is only created, with its class and partition.

#include "exchange/timetable/ImportTlx.h"

class TChampImportClasseTlx;
class TChampImportFamillesTlx;

namespace import_classe_messages {
inline constexpr const char16_t* RS_EntiteClasse = u"Classe et partie";
inline constexpr const char16_t* RS_EntitePartition = u"Partition";
inline constexpr const char16_t* RS_EntiteProfesseur = u"Professeur";
inline constexpr const char16_t* RS_EchecCreationClasse = u"Echec lors de la création de la classe";
inline constexpr const char16_t* RS_EchecCreationPartition = u"Echec lors de la création de la partition";
inline constexpr const char16_t* RS_EchecCreationPartie = u"Echec lors de la création de la partie de classe";
} // namespace import_classe_messages

class TImportClasse : public TImportTlx {
    TLX_CLASS(TImportClasse, TImportTlx)
public:
    static std::vector<TypeViewImportExportChamp> Colonnes();

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    // A line without a designation is refused without a message; a class, partition or part that
    // cannot be had refuses it with its message.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}

    TChampImportClasseTlx* FNom = nullptr;
    TChampImportInteger* FEffectif = nullptr;
    TChampImportString* FNiveau = nullptr;
    TChampImportListe* FPrincipal = nullptr;
    TChampImportFamillesTlx* FFamille = nullptr;

private:
    bool ValiderClasse(TCorrespondanceImport* ACorresp);
    bool ValiderPartie();
    // The class of the designation, found or created (a creation recorded); 0 after refusing the line.
    uint32_t ClasseDeLaLigne(bool& ACree);
};
