#pragma once
// The vocabulary of the exchange with the national staff-and-services system: the record kinds of
// its two documents, the status codes its errors carry, and the messages they share.
//
// The classes of this folder live in the namespace echange_national: the import framework of
// exchange/framework/ already has a TImportExport, the name the exchange's controller bears.
//
// Two sides that never meet in one unit: the import kernel's articles (this folder: records,
// tables, element table, reader, controller) and the base's tables and services (base/: the
// transfers into the base, the processing steps, the courses' diagnostics). The kernel side hands
// the base side plain values (base/OperationsBaseSTS.h). This header and the controller's are
// seen by both.
//
// Status codes (TErreurStatut, read as bits): 4 stops the pass under way (the writer the record's
// fields, the reader the record, the controller the processing); 8 is a warning; 16 a
// cancellation by the user; 32 stops the table being read; 64 and above are for the trace, 128 is
// the display bit.

#include "foundation/serialisation/Erreur.h"
#include "tables/common/ImportExport.h"

#include <cstdint>

namespace echange_national {

// Ordinals are part of the element table's layout: one list per kind.
enum TypeArticle : uint8_t {
    AR_AUCUN,
    AR_UAJ,
    AR_ANNEE_SCOLAIRE,
    AR_ACADEMIE,
    AR_TYPE_AHE,
    AR_CIVILITE,
    AR_MEFSTAT4,
    AR_TAUX_POND,
    AR_MOD_COURS,
    AR_CONTRAT,
    AR_MATIERE,
    AR_MEF,
    AR_PROGRAMME,
    AR_SALLECOURS,
    AR_INDIVIDU,
    AR_PROF_PRINC,
    AR_DIVISION,
    AR_GROUPE,
    AR_SERVICE,
    AR_MEF_APPARTENANCE,
    AR_DIVISION_APPARTENANCE,
    AR_FONCTION,
    AR_GRADE,
    AR_ENSEIGNANT,
    AR_INDEMNITE,
    AR_ARE,
    AR_PROF_DISC,
    AR_HORAIRE,
    AR_ALTERNANCE,
    AR_SEMAINE,
    AR_COURS
};
inline constexpr int32_t NombreTypesArticle = AR_COURS + 1;
// The kind's name as text ("AR_MATIERE"); empty outside the kinds.
String NomTypeArticle(int32_t ATypeArticle);

// The status of a line of the exchange's trace.
enum TypeStatutTrace : uint8_t { ST_OK, ST_WARNING, ST_ERROR };

// A record number of an exchange table (the kernel's external index + 1); this value is none.
inline constexpr uint32_t NumeroArticleNul = 2147483647u;

namespace statut_sts {
inline constexpr uint8_t Erreur = 4;
inline constexpr uint8_t Annulation = 16;
inline constexpr uint8_t ErreurJournalisee = 68;
inline constexpr uint8_t AvertissementJournalise = 72;
inline constexpr uint8_t ErreurAffichee = 132;
inline constexpr uint8_t AvertissementAffiche = 136;
inline constexpr uint8_t ErreurLectureAffichee = 164; // 128 + 32 + 4
inline constexpr uint8_t ErreurEtablissement = 168;   // 128 + 32 + 8
inline constexpr uint8_t BitErreur = 4;
inline constexpr uint8_t BitAvertissement = 8;
inline constexpr uint8_t BitAnnulation = 16;
inline constexpr uint8_t BitArretTable = 32;
inline constexpr uint8_t BitTrace = 64;
inline constexpr uint8_t BitAffichage = 128;
} // namespace statut_sts

inline ComPtr<IErreurStatut> ErreurSTS(const String& AMessage, uint8_t AStatut) {
    return ComPtr<IErreurStatut>(new TErreurStatut(AMessage, AStatut));
}
// An error of another kind counts as status 4.
inline uint8_t StatutSTS(IErreurStatut* AErreur) {
    auto* e = dynamic_cast<TErreurStatut*>(AErreur);
    return e ? e->Statut() : (AErreur ? statut_sts::Erreur : 0);
}
inline String MessageSTS(IErreurStatut* AErreur) {
    String message;
    if (AErreur) AErreur->GetLibelle(message);
    return message;
}

namespace messages_sts {
inline constexpr const char16_t* RS_ArticleInexistant = u"L'article de type %s et de clé primaire %s n'existe pas !";
inline constexpr const char16_t* RS_ErreurTransfert = u"%s - Erreur lors du transfert vers RavuravoDIR - %s";
inline constexpr const char16_t* RS_ChampInconnuConvertir = u"%s.Convertir : Champ inconnu !";
inline constexpr const char16_t* RS_ChampInconnuValeur = u"%s.GetValeurAttribut : Champ Inconnu !";
inline constexpr const char16_t* RS_ChampInconnuDefaut = u"%s.EstValeurParDefautParNumeroChamp : Champ inconnu !";
inline constexpr const char16_t* RS_LierAuParent = u"%s - Impossible de lier au parent";
inline constexpr const char16_t* RS_ErreurBase = u"Erreur base de données";
inline constexpr const char16_t* RS_TableNonOuverte = u"La Table %s n'est pas ouverte";
inline constexpr const char16_t* RS_AvertissementsTransfert =
    u"Warning(s) lors du transfert vers Tlx des données de type %s";
inline constexpr const char16_t* RS_TraitementImpossible = u"Traitement impossible !";
} // namespace messages_sts

} // namespace echange_national
