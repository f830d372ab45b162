#include "exchange/echangenational/SynchroSconet.h"

#include "exchange/nationalxml/LecteurSax.h"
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

// The task reply read by SAX: an element's text is the first piece of text after its start tag;
// what was read before a parse error counts.
class TInfoXML : public TTraitementSax {
public:
    explicit TInfoXML(const String& AID) : ID(AID) {}

    void startElement(const String& ALocalName, const TAttributsSax& AAttributs) override {
        TTraitementSax::startElement(ALocalName, AAttributs);
        FElement = ALocalName;
        if (ALocalName == u"tache" && ID.empty()) {
            for (const auto& [nom, valeur] : AAttributs)
                if (nom == u"id") {
                    ID = valeur;
                    break;
                }
        } else if (ALocalName == u"erreur") {
            Statut = ST_ERREUR;
            Type = ETS_AUCUN;
            Code.clear();
            Message.clear();
            Detail.clear();
        }
    }
    void endElement(const String& ALocalName) override {
        TTraitementSax::endElement(ALocalName);
        FElement.clear();
        if (ALocalName == u"erreur") Erreurs.AjouterErreur(Code, Type, Message, Detail);
    }
    void characters(const String& AChunk) override {
        const String element = std::move(FElement);
        FElement.clear();
        if (element == u"statut") {
            Statut = AChunk == u"EN_ATTENTE" ? ST_EN_ATTENTE
                     : AChunk == u"EN_COURS" ? ST_EN_COURS
                     : AChunk == u"TIMEOUT"  ? ST_TIMEOUT
                     : AChunk == u"REUSSI"   ? ST_REUSSI
                                             : ST_ERREUR;
        } else if (element == u"type") {
            Type = AChunk == u"TECHNIQUE"      ? ETS_TECHNIQUE
                   : AChunk == u"METIER"       ? ETS_METIER
                   : AChunk == u"XML_INVALIDE" ? ETS_XML_INVALIDE
                                               : ETS_AUCUN;
        } else if (element == u"message") {
            Message = AChunk;
        } else if (element == u"code") {
            Code = AChunk;
        } else if (element == u"detail") {
            Detail = AChunk;
        }
    }

    String ID;
    TypeStatutTacheSynchro Statut = ST_AUCUN;
    TListeErreursSynchroSconet Erreurs;

private:
    String FElement;
    String Code, Message, Detail;
    TypeErreurTacheSynchro Type = ETS_AUCUN;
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
    String message;
    const std::unique_ptr<TLecteurSax> lecteur = TUtilitairesSAX::GetXMLReader(TUtilitairesSAX::VendeurGenerique, message);
    if (!lecteur) {
        AStatut = ST_ERREUR;
        AErreurs.AjouterErreur(String(), ETS_AUCUN, message, String());
        return;
    }
    TGestionnaireErreurSax gestionnaire;
    TInfoXML lecture(AID);
    lecteur->SetErrorHandler(&gestionnaire);
    lecteur->SetContentHandler(&lecture);
    try {
        lecteur->ParserOctets(std::string(AReponse.begin(), AReponse.end()));
    } catch (const Exception&) {
        // What was read before the fault counts.
    }
    lecteur->SetContentHandler(nullptr);
    lecteur->SetErrorHandler(nullptr);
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
