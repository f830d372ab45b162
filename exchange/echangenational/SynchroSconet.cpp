#include "exchange/echangenational/SynchroSconet.h"

#include "foundation/xml/LectureXMLBornee.h"
#include "host/ClientHttp.h"

namespace echange_national {

namespace {

const String cTrait = u"--------------------";

// An HTML body as ISO-8859-1 text: each byte is its character.
String Latin1(const TBytes& AOctets) {
    String texte;
    texte.reserve(AOctets.size());
    for (const uint8_t o : AOctets) texte.push_back(char16_t(o));
    return texte;
}

String TexteErreur(const String& ACode, TypeErreurTacheSynchro AType, const String& AMessage,
                   const String& ADetail) {
    String texte = cTrait;
    bool ajoute = false;
    for (const String& partie : {ACode, LibelleTypeErreurSynchro(AType), AMessage, ADetail}) {
        if (partie.empty()) continue;
        texte += u"\r\n" + partie;
        ajoute = true;
    }
    if (ajoute) texte += u"\r\n" + cTrait + u"\r\n";
    return texte;
}

// The task reply as the server's SAX stream gives it, read in document order: an element's
// text is the first piece of text after its start tag.
struct TLectureTache {
    String ID;
    TypeStatutTacheSynchro Statut = ST_AUCUN;
    TListeErreursSynchroSconet Erreurs;
    String Code, Message, Detail;
    TypeErreurTacheSynchro Type = ETS_AUCUN;

    void Texte(const String& AElement, const String& ATexte) {
        if (AElement == u"statut") {
            Statut = ATexte == u"EN_ATTENTE" ? ST_EN_ATTENTE
                     : ATexte == u"EN_COURS" ? ST_EN_COURS
                     : ATexte == u"TIMEOUT"  ? ST_TIMEOUT
                     : ATexte == u"REUSSI"   ? ST_REUSSI
                                             : ST_ERREUR;
        } else if (AElement == u"type") {
            Type = ATexte == u"TECHNIQUE"      ? ETS_TECHNIQUE
                   : ATexte == u"METIER"       ? ETS_METIER
                   : ATexte == u"XML_INVALIDE" ? ETS_XML_INVALIDE
                                               : ETS_AUCUN;
        } else if (AElement == u"message") {
            Message = ATexte;
        } else if (AElement == u"code") {
            Code = ATexte;
        } else if (AElement == u"detail") {
            Detail = ATexte;
        }
    }
    void Lire(const TNoeudXML& AElement) {
        const String nom = AElement.LocalName();
        if (nom == u"tache" && ID.empty()) {
            String id;
            if (AElement.LireAttribut(u"id", id)) ID = id;
        }
        if (nom == u"erreur") {
            Statut = ST_ERREUR;
            Type = ETS_AUCUN;
            Code.clear();
            Message.clear();
            Detail.clear();
        }
        const TNoeudXML premier = AElement.FirstChild();
        if (premier && (premier.NodeType() == ntTexte || premier.NodeType() == ntCDATA))
            Texte(nom, premier.NodeValue());
        for (TNoeudXML enfant = AElement.FirstChild(); enfant; enfant = enfant.NextSibling())
            if (enfant.NodeType() == ntElement) Lire(enfant);
        if (nom == u"erreur") Erreurs.AjouterErreur(Code, Type, Message, Detail);
    }
};

} // namespace

String LibelleTypeErreurSynchro(TypeErreurTacheSynchro AType) {
    switch (AType) {
    case ETS_TIMEOUT: return u"Dépassement de temps";
    case ETS_CONNEXION: return u"Connexion";
    case ETS_METIER: return u"Metier";
    case ETS_TECHNIQUE: return u"Technique";
    case ETS_XML_INVALIDE: return u"XML Invalide";
    default: return String();
    }
}

TErreurSynchroSconet::TErreurSynchroSconet(const String& ACode, TypeErreurTacheSynchro AType, const String& AMessage,
                                           const String& ADetail)
    : TErreurStatut(TexteErreur(ACode, AType, AMessage, ADetail), 68), StrIemeCode(ACode), IemeType(AType),
      StrIemeMessage(AMessage), StrIemeDetail(ADetail) {}

const TErreurSynchroSconet* TListeErreursSynchroSconet::Ieme(int32_t AIndice) const {
    if (AIndice < 1 || AIndice > NombreErreurs()) return nullptr;
    return dynamic_cast<const TErreurSynchroSconet*>(FListe[size_t(AIndice - 1)].get());
}

String TListeErreursSynchroSconet::GetIemeCode(int32_t AIndice) const {
    const auto* e = Ieme(AIndice);
    return e ? e->StrIemeCode : String();
}
String TListeErreursSynchroSconet::GetStrIemeType(int32_t AIndice) const {
    return LibelleTypeErreurSynchro(GetIemeType(AIndice));
}
TypeErreurTacheSynchro TListeErreursSynchroSconet::GetIemeType(int32_t AIndice) const {
    const auto* e = Ieme(AIndice);
    return e ? e->IemeType : ETS_AUCUN;
}
String TListeErreursSynchroSconet::GetIemeMessage(int32_t AIndice) const {
    const auto* e = Ieme(AIndice);
    return e ? e->StrIemeMessage : String();
}
String TListeErreursSynchroSconet::GetIemeDetail(int32_t AIndice) const {
    const auto* e = Ieme(AIndice);
    return e ? e->StrIemeDetail : String();
}
ComPtr<IErreurStatut> TListeErreursSynchroSconet::DerniereErreur() const {
    return FListe.empty() ? nullptr : FListe.back();
}
void TListeErreursSynchroSconet::AjouterErreur(const String& ACode, TypeErreurTacheSynchro AType,
                                               const String& AMessage, const String& ADetail) {
    FListe.emplace_back(new TErreurSynchroSconet(ACode, AType, AMessage, ADetail));
}

bool TUtilitaireSynchroSconet::ExecuterRequete(TRequeteHttp& ARequeteHttp, const String& AMethode,
                                               TListeErreursSynchroSconet& AErreurs, TypeStatutTacheSynchro& AStatut,
                                               const String& AEntetes, const TBytes& ACorps) {
    AStatut = ST_AUCUN;
    try {
        ARequeteHttp.Executer(ACorps, AEntetes);
    } catch (const Exception& e) {
        AErreurs.AjouterErreur(String(), ETS_AUCUN, u"Erreur lors de l'exécution de la requête", e.Message());
        return false;
    } catch (...) {
        AErreurs.AjouterErreur(String(), ETS_AUCUN, u"Erreur lors de l'exécution de la requête", String());
        return false;
    }
    const String statutHttp = ARequeteHttp.StrStatutReponse();
    if (statutHttp == (AMethode == u"PUT" ? u"202" : u"200")) return true;
    AStatut = ST_ERREUR;
    const String type = ARequeteHttp.LireEntete(WINHTTP_QUERY_CONTENT_TYPE);
    struct TCas {
        const char16_t* Statut;
        TypeErreurTacheSynchro Type;
        const char16_t* Message;
    };
    static constexpr TCas cCas[] = {
        {u"500", ETS_TECHNIQUE, u"Erreur applicative"},
        {u"502", ETS_CONNEXION, u"Problème de connexion"},
        {u"400", ETS_METIER, u"Requête mal formulée"},
        {u"403", ETS_CONNEXION, u"Problème de sécurité"},
        {u"404", ETS_AUCUN, u"Paramètres invalides ou tâche inexistante"},
        {u"413", ETS_TECHNIQUE, u"Erreur applicative"},
        {u"503", ETS_CONNEXION, u"Service temporairement indisponible ou en maintenance"},
    };
    for (const TCas& c : cCas) {
        if (statutHttp != c.Statut) continue;
        String detail;
        if (statutHttp == u"500" || statutHttp == u"502") {
            // Not HTML: the server's own task reply says what went wrong.
            if (type != u"text/html") {
                String id;
                GetInfosStreamStatutExport(ARequeteHttp.FReponse, id, AErreurs, AStatut);
                return false;
            }
            detail = Latin1(ARequeteHttp.FReponse);
        } else if (type == u"text/html; charset=iso-8859-1") {
            detail = Latin1(ARequeteHttp.FReponse);
        }
        AErreurs.AjouterErreur(u"Erreur " + statutHttp, c.Type, c.Message, detail);
        return false;
    }
    AErreurs.AjouterErreur(u"Erreur HTTP : " + statutHttp, ETS_AUCUN, u"Erreur inconnue",
                           type == u"text/html; charset=ISO-8859-1" ? Latin1(ARequeteHttp.FReponse) : String());
    return false;
}

void TUtilitaireSynchroSconet::GetInfosStreamStatutExport(const TBytes& AReponse, String& AID,
                                                          TListeErreursSynchroSconet& AErreurs,
                                                          TypeStatutTacheSynchro& AStatut) {
    TLectureTache lecture;
    lecture.ID = AID;
    // A reply that does not parse reads as nothing: no status.
    const TDocumentXML document =
        TLectureXMLBornee::Charger(std::string(AReponse.begin(), AReponse.end()), TLimitesLectureXML{1u << 20, 16});
    if (document)
        if (const TNoeudXML racine = document.DocumentElement()) lecture.Lire(racine);
    AID = lecture.ID;
    AStatut = lecture.Statut;
    if (AStatut == ST_ERREUR)
        for (int32_t i = 1; i <= lecture.Erreurs.NombreErreurs(); ++i)
            AErreurs.AjouterErreur(lecture.Erreurs.GetIemeCode(i), lecture.Erreurs.GetIemeType(i),
                                   lecture.Erreurs.GetIemeMessage(i), lecture.Erreurs.GetIemeDetail(i));
    else if (AStatut == ST_TIMEOUT)
        AErreurs.AjouterErreur(String(), ETS_TIMEOUT, u"Dépassement du temps autorisé", String());
}

String TUtilitaireSynchroSconet::StrInfos(TypeStatutTacheSynchro AStatut, const TListeErreursSynchroSconet& AErreurs,
                                          int32_t& ANbErreursTraitees) {
    static constexpr const char16_t* cLibelles[] = {u"",       u"En attente",     u"En cours",           u"Temps",
                                                    u"Erreurs", u"Tâche inconnue", u"Terminé avec succès"};
    String texte = cLibelles[AStatut];
    for (int32_t i = ANbErreursTraitees + 1; i <= AErreurs.NombreErreurs(); ++i)
        texte += u"\r\n\r\n    Type    : " + AErreurs.GetStrIemeType(i) + u"\r\n    Code    : " + AErreurs.GetIemeCode(i) +
                 u"\r\n    Message : " + AErreurs.GetIemeMessage(i) + u"\r\n    Detail  : " + AErreurs.GetIemeDetail(i);
    texte += u"\r\n(*-------------------------------------------------------*)";
    ANbErreursTraitees = AErreurs.NombreErreurs();
    return texte;
}

} // namespace echange_national
