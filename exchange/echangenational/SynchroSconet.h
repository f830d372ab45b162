#pragma once
// The requests to the academy's synchronisation server (NetSynchro) and the reading of its
// answers: the HTTP status of an upload (PUT, 202 expected) or of a task poll (GET, 200
// expected), and the XML task reply (tache, id, statut, erreur with type, code, message,
// detail). Errors are collected in a list and made into the text the administrator reads;
// nothing here raises.
//
//     TListeErreursSynchroSconet erreurs;
//     TypeStatutTacheSynchro statut;
//     if (TUtilitaireSynchroSconet::ExecuterRequete(requete, u"PUT", erreurs, statut, entetes, corps))
//         TUtilitaireSynchroSconet::GetInfosStreamStatutExport(requete.FReponse, id, erreurs, statut);

#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/Erreur.h"

#include <cstdint>
#include <memory>
#include <vector>

class TRequeteHttp;

namespace echange_national {

enum TypeStatutTacheSynchro : uint8_t {
    ST_AUCUN,
    ST_EN_ATTENTE,
    ST_EN_COURS,
    ST_TIMEOUT,
    ST_ERREUR,
    ST_TACHE_INCONNUE,
    ST_REUSSI
};

enum TypeErreurTacheSynchro : uint8_t {
    ETS_AUCUN,
    ETS_TIMEOUT,
    ETS_CONNEXION,
    ETS_TACHE_INCONNUE,
    ETS_METIER,
    ETS_TECHNIQUE,
    ETS_XML_INVALIDE
};

// "Dépassement de temps", "Connexion", "Metier", "Technique", "XML Invalide"; empty for the others.
String LibelleTypeErreurSynchro(TypeErreurTacheSynchro AType);

// One error of the server or of the exchange; its text frames the non-empty parts between two
// rules of dashes. Status 68.
class TErreurSynchroSconet : public TErreurStatut {
public:
    TErreurSynchroSconet(const String& ACode, TypeErreurTacheSynchro AType, const String& AMessage,
                         const String& ADetail);
    String StrIemeCode;
    TypeErreurTacheSynchro IemeType;
    String StrIemeMessage;
    String StrIemeDetail;
};

// The errors of one exchange in arrival order, numbered from 1.
class TListeErreursSynchroSconet {
public:
    // Empty or ETS_AUCUN beyond the count.
    String GetIemeCode(int32_t AIndice) const;
    String GetStrIemeType(int32_t AIndice) const;
    TypeErreurTacheSynchro GetIemeType(int32_t AIndice) const;
    String GetIemeMessage(int32_t AIndice) const;
    String GetIemeDetail(int32_t AIndice) const;
    int32_t NombreErreurs() const { return int32_t(FListe.size()); }
    ComPtr<IErreurStatut> DerniereErreur() const;
    void AjouterErreur(const String& ACode, TypeErreurTacheSynchro AType, const String& AMessage,
                       const String& ADetail);

private:
    const TErreurSynchroSconet* Ieme(int32_t AIndice) const;
    std::vector<ComPtr<IErreurStatut>> FListe;
};

// The exception of the synchronisation; the upload turns one into a connection error.
class ExceptionSynchroSconet : public Exception {
    TLX_EXCEPTION(ExceptionSynchroSconet, Exception)
public:
    using Exception::Exception;
};

class TUtilitaireSynchroSconet {
public:
    // Runs the request: true when the answer is the expected one (202 for PUT, 200 for GET),
    // or, for a 500 or 502 answer that is not HTML, when it read as a task reply. Otherwise
    // false with AStatut ST_ERREUR and the error of the HTTP status; an exception of the
    // exchange is an error too.
    static bool ExecuterRequete(TRequeteHttp& ARequeteHttp, const String& AMethode, TListeErreursSynchroSconet& AErreurs,
                                TypeStatutTacheSynchro& AStatut, const String& AEntetes, const TBytes& ACorps);
    // Reads a task reply: its identifier (kept when already set), its status, and its errors
    // appended when the status is ST_ERREUR (a time-out adds its own).
    static void GetInfosStreamStatutExport(const TBytes& AReponse, String& AID, TListeErreursSynchroSconet& AErreurs,
                                           TypeStatutTacheSynchro& AStatut);
    // The text of a step: the status's label, each error after the ANbErreursTraitees first, and
    // a closing rule; ANbErreursTraitees becomes the count, so that each error shows once.
    static String StrInfos(TypeStatutTacheSynchro AStatut, const TListeErreursSynchroSconet& AErreurs,
                           int32_t& ANbErreursTraitees);
};

} // namespace echange_national
