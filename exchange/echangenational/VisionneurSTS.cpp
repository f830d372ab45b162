#include "exchange/echangenational/VisionneurSTS.h"

#include "exchange/echangenational/TypesSTS.h"
#include "exchange/echangenational/XMLReader.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Exceptions.h"

#include <libxml/tree.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace echange_national {

String TVisionneurSTSWeb::DossierStyles;

namespace {

struct TLibererDocumentVue {
    void operator()(xmlDocPtr A) const { xmlFreeDoc(A); }
};
struct TLibererStyleVue {
    void operator()(xsltStylesheetPtr A) const { xsltFreeStylesheet(A); }
};
struct TLibererContexteVue {
    void operator()(xsltTransformContextPtr A) const { xsltFreeTransformContext(A); }
};
struct TLibererPreferencesVue {
    void operator()(xsltSecurityPrefsPtr A) const { xsltFreeSecurityPrefs(A); }
};

String DossierDesStyles() {
    String dossier = TVisionneurSTSWeb::DossierStyles;
    if (dossier.empty()) {
        std::error_code e;
        const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", e);
        dossier = (programme.parent_path() / "xslt").u16string();
    }
    if (!dossier.empty() && dossier.back() != u'/') dossier += u'/';
    return dossier;
}

// The document of a file, parsed as the reader parses the exchanged documents.
xmlDocPtr Charger(const String& AChemin, String& ARaison) {
    std::string octets;
    if (!LireFichierSTS(AChemin, octets, ARaison)) return nullptr;
    return AnalyserDocumentSTS(octets, ARaison);
}

// The file a transformation may read: the associated import document only.
thread_local std::string tFichierAutorise;

int LectureAutorisee(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* AValeur) {
    if (!AValeur || tFichierAutorise.empty()) return 0;
    std::error_code e;
    const std::string chemin = std::string(AValeur).starts_with("file://") ? std::string(AValeur).substr(7) : AValeur;
    return std::filesystem::equivalent(chemin, tFichierAutorise, e) ? 1 : 0;
}

// Documents read by a style sheet go through the reader's parse; style sheets import nothing.
xmlDocPtr ChargeurDocuments(const xmlChar* AUri, xmlDictPtr, int, void*, xsltLoadType AType) {
    if (AType != XSLT_LOAD_DOCUMENT || !AUri) return nullptr;
    std::string chemin = reinterpret_cast<const char*>(AUri);
    if (chemin.starts_with("file://")) chemin = chemin.substr(7);
    String raison;
    return Charger(FromUtf8(chemin), raison);
}

// The refusals are answered as the viewer's errors, not printed.
void ErreurSilencieuse(void*, const char*, ...) {}

void InstallerChargeur() {
    static std::once_flag fait;
    std::call_once(fait, [] {
        xsltSetLoaderFunc(&ChargeurDocuments);
        xsltSetGenericErrorFunc(nullptr, &ErreurSilencieuse);
    });
}

// The page written 0600, a link in its place not followed.
bool EcrirePage(const String& AChemin, const std::string& ATexte) {
    const int f = ::open(ToUtf8(AChemin).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (f < 0) return false;
    bool ok = ::fchmod(f, 0600) == 0;
    for (size_t ecrit = 0; ok && ecrit < ATexte.size();) {
        const ssize_t n = ::write(f, ATexte.data() + ecrit, ATexte.size() - ecrit);
        if (n <= 0) ok = false;
        else ecrit += size_t(n);
    }
    return ::close(f) == 0 && ok;
}

} // namespace

String TVisionneurSTSWeb::PageMenu() const {
    return (std::filesystem::path(DossierPages) / "menu.html").u16string();
}

String TVisionneurSTSWeb::PageDonnees() const {
    return (std::filesystem::path(DossierPages) / "donnees.html").u16string();
}

bool TVisionneurSTSWeb::isFichierImport(const String& AFichier, ComPtr<IErreurStatut>* AErreur) {
    if (AErreur) *AErreur = nullptr;
    if (AFichier.empty()) return false;
    String raison;
    std::unique_ptr<xmlDoc, TLibererDocumentVue> document(Charger(AFichier, raison));
    if (!document) {
        if (AErreur)
            *AErreur = ErreurSTS(Format(u"Erreur lors chargement du document %s", AFichier), statut_sts::ErreurAffichee);
        return false;
    }
    const xmlNode* racine = xmlDocGetRootElement(document.get());
    return racine && std::string_view(reinterpret_cast<const char*>(racine->name)) == "STS_TLX";
}

void TVisionneurSTSWeb::VisionnerDocumentSTSWeb(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!ChoisirDocument || !ChoisirDocument(*this)) {
        AErreur = ErreurSTS(u"Erreur dans la boite de dialogue visionneur STSWEB", statut_sts::ErreurJournalisee);
        return;
    }
    if (!FFichierAVisionner.empty()) Visionner(FFichierAVisionner, AErreur);
}

void TVisionneurSTSWeb::Transformer(const String& ADocument, const String& AFeuilleStyle, String& ATexte,
                                    ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    ATexte.clear();
    InstallerChargeur();
    const String nomStyle = std::filesystem::path(AFeuilleStyle).filename().u16string();
    const auto echec = [&](const String& ARaison) {
        AErreur = ErreurSTS(Format(u"La transformation avec %s a engendrer l'erreur : %s", nomStyle, ARaison),
                            statut_sts::ErreurAffichee);
    };
    String raison;
    std::unique_ptr<xmlDoc, TLibererDocumentVue> document(Charger(ADocument, raison));
    if (!document) return echec(Format(u"le document %s ne peut être lu : %s", ADocument, raison));
    xmlDocPtr docStyle = Charger(AFeuilleStyle, raison);
    if (!docStyle) return echec(raison);
    std::unique_ptr<xsltStylesheet, TLibererStyleVue> style(xsltParseStylesheetDoc(docStyle));
    if (!style) {
        xmlFreeDoc(docStyle);
        return echec(u"la feuille de style est incorrecte ou lit un autre fichier");
    }
    // The transformation writes nothing, reaches no network, reads the associated document only.
    std::unique_ptr<xsltSecurityPrefs, TLibererPreferencesVue> securite(xsltNewSecurityPrefs());
    xsltSetSecurityPrefs(securite.get(), XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
    xsltSetSecurityPrefs(securite.get(), XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
    xsltSetSecurityPrefs(securite.get(), XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(securite.get(), XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(securite.get(), XSLT_SECPREF_READ_FILE, &LectureAutorisee);
    std::unique_ptr<xsltTransformContext, TLibererContexteVue> contexte(xsltNewTransformContext(style.get(), document.get()));
    if (!contexte || xsltSetCtxtSecurityPrefs(securite.get(), contexte.get()) != 0) return echec(u"mémoire insuffisante");
    tFichierAutorise = ToUtf8(FFichierImportAssocie);
    const std::string valeur = ToUtf8(FFichierImportAssocie);
    const char* parametres[] = {"nomDocumentImportAssocie", valeur.c_str(), nullptr};
    if (!FFichierImportAssocie.empty()) xsltQuoteUserParams(contexte.get(), parametres);
    std::unique_ptr<xmlDoc, TLibererDocumentVue> resultat(
        xsltApplyStylesheetUser(style.get(), document.get(), nullptr, nullptr, nullptr, contexte.get()));
    tFichierAutorise.clear();
    if (!resultat || contexte->state != XSLT_STATE_OK) return echec(u"la transformation a été refusée ou a échoué");
    xmlChar* texte = nullptr;
    int longueur = 0;
    if (xsltSaveResultToString(&texte, &longueur, resultat.get(), style.get()) != 0) return echec(u"résultat illisible");
    ATexte = FromUtf8(std::string(reinterpret_cast<const char*>(texte), size_t(longueur)));
    xmlFree(texte);
}

void TVisionneurSTSWeb::Visionner(const String& ADocument, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const String dossier = DossierDesStyles();
    const String prefixe = FIsFichierImport ? u"import" : u"export";
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(DossierPages), e);
    if (DossierPages.empty() || ::chmod(ToUtf8(DossierPages).c_str(), 0700) != 0) {
        AErreur = ErreurSTS(u"Erreur à l'ouverture du fichier", statut_sts::ErreurAffichee);
        return;
    }
    String donnees, menu;
    Transformer(ADocument, dossier + prefixe + u"Donnees.xslt", donnees, AErreur);
    if (!AErreur) Transformer(ADocument, dossier + prefixe + u"Menu.xslt", menu, AErreur);
    if (AErreur) return;
    if (!EcrirePage(PageDonnees(), ToUtf8(donnees) + "\n") || !EcrirePage(PageMenu(), ToUtf8(menu) + "\n")) {
        AErreur = ErreurSTS(u"Erreur à l'ouverture du fichier", statut_sts::ErreurAffichee);
        return;
    }
    if (!OuvrirDansNavigateur || !OuvrirDansNavigateur(PageMenu()))
        AErreur = ErreurSTS(u"Il n'y a pas d'explorateur Web Par Défaut", statut_sts::ErreurAffichee);
}

} // namespace echange_national
