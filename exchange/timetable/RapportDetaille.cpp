#include "exchange/timetable/RapportDetaille.h"

#include "exchange/framework/SimulationImport.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/framework/VuesImportExport.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/xml/LectureXMLBornee.h"
#include "platform/FileSystem.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceRapportDImport.h"
#include "users/AccesBaseUtilisateurs.h"

#include <cerrno>
#include <cstring>

TLX_CLASS_IMPL(TRapportDetaille)

// The names the report writes, each checked and converted once.
namespace noms {
const TNomXML Alias{u"Alias"};
const TNomXML Article{u"Article"};
const TNomXML Associations{u"Associations"};
const TNomXML Champ{u"Champ"};
const TNomXML Corrigee{u"Corrigee"};
const TNomXML Creation{u"Creation"};
const TNomXML Creation_autre{u"Creation_autre"};
const TNomXML Date{u"Date"};
const TNomXML Encodage_source{u"Encodage_source"};
const TNomXML Entite{u"Entite"};
const TNomXML Entite_principale{u"Entite_principale"};
const TNomXML Erreur{u"Erreur"};
const TNomXML Fichier_source{u"Fichier_source"};
const TNomXML Hint{u"Hint"};
const TNomXML Icone{u"Icone"};
const TNomXML Lecture{u"Lecture"};
const TNomXML Libelle{u"Libelle"};
const TNomXML Lien{u"Lien"};
const TNomXML Ligne{u"Ligne"};
const TNomXML Lignes_entete{u"Lignes_entete"};
const TNomXML Modification{u"Modification"};
const TNomXML Modification_autre{u"Modification_autre"};
const TNomXML Nb_champs_associes{u"Nb_champs_associes"};
const TNomXML Nb_champs_source{u"Nb_champs_source"};
const TNomXML Nom{u"Nom"};
const TNomXML Origine{u"Origine"};
const TNomXML Parametres{u"Parametres"};
const TNomXML Separateur_champ{u"Separateur_champ"};
const TNomXML Solution{u"Solution"};
const TNomXML Suppression{u"Suppression"};
const TNomXML Table{u"Table"};
const TNomXML Texte{u"Texte"};
const TNomXML Tri{u"Tri"};
const TNomXML Valeur{u"Valeur"};
const TNomXML code{u"code"};
const TNomXML couleur{u"couleur"};
const TNomXML entite{u"entite"};
const TNomXML erreur{u"erreur"};
const TNomXML masculin{u"masculin"};
const TNomXML modif{u"modif"};
const TNomXML niveau{u"niveau"};
const TNomXML nom{u"nom"};
const TNomXML numero{u"numero"};
const TNomXML pluriel{u"pluriel"};
} // namespace noms

namespace rapport_detaille {

// The place of the first character XML 1.0 cannot hold; npos when there is none.
size_t PremierInterdit(const String& ATexte) {
    const size_t n = ATexte.size();
    for (size_t i = 0; i < n; ++i) {
        // The usual case first: four characters at a time while each is from U+0020 to U+7FFF
        // (no lane with its high bit set, none that borrows when U+0020 is taken from it).
        for (uint64_t q; i + 4 <= n; i += 4) {
            std::memcpy(&q, ATexte.data() + i, sizeof q);
            if (((q | (q - 0x0020002000200020ULL)) & 0x8000800080008000ULL) != 0) break;
        }
        if (i == n) break;
        const char16_t c = ATexte[i];
        if (c >= 0x20 && c < 0xD800) continue;
        bool admis = c == 0x9 || c == 0xA || c == 0xD || (c >= 0xE000 && c <= 0xFFFD);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] < 0xE000) {
            admis = true;
            ++i;
        }
        if (!admis) return i;
    }
    return String::npos;
}

// Raises as the document model refuses a text XML 1.0 cannot hold.
void VerifierTexte(const String& ATexte) {
    const size_t i = PremierInterdit(ATexte);
    if (i != String::npos) throw EDOMException(Format(rapport_messages::RS_CaractereInterdit, int32_t(ATexte[i])));
}

// The text, or the refusal's message in its place.
String TexteAdmis(const String& ATexte) {
    try {
        VerifierTexte(ATexte);
        return ATexte;
    } catch (const Exception& e) {
        return e.Message();
    }
}

// Sets the text as TexteAdmis gives it, without a copy of an admitted text.
template <class F>
void AvecTexteAdmis(const String& ATexte, F&& AEcrire) {
    if (PremierInterdit(ATexte) == String::npos)
        AEcrire(ATexte);
    else
        AEcrire(TexteAdmis(ATexte));
}

bool EstBlanc(const String& ATexte) {
    return Trim(ATexte).empty();
}

TNoeudXML Enfant(const TNoeudXML& ANoeud, StringView ANom) {
    for (TNoeudXML n = ANoeud ? ANoeud.FirstChild() : TNoeudXML(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.NodeName() == ANom) return n;
    return {};
}

TListeNoeudsXML Enfants(const TNoeudXML& ANoeud, StringView ANom) {
    TListeNoeudsXML r;
    for (TNoeudXML n = ANoeud ? ANoeud.FirstChild() : TNoeudXML(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.NodeName() == ANom) r.push_back(n);
    return r;
}

TNoeudXML EnfantOu(const TNoeudXML& ANoeud, StringView ANom, StringView AAttribut, const String& AValeur) {
    for (TNoeudXML n = ANoeud ? ANoeud.FirstChild() : TNoeudXML(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.NodeName() == ANom && n.GetAttribute(String(AAttribut)) == AValeur)
            return n;
    return {};
}

TNoeudXML AjouterElement(const TNoeudXML& AParent, const TNomXML& ANom) {
    return AParent.AjouterElement(ANom);
}

TNoeudXML AjouterTexte(const TNoeudXML& AParent, const TNomXML& ANom, const String& ATexte) {
    TNoeudXML e = AjouterElement(AParent, ANom);
    AvecTexteAdmis(ATexte, [&](const String& ATexteAdmis) { e.SetText(ATexteAdmis); });
    return e;
}

void AffecterAttribut(const TNoeudXML& ANoeud, const TNomXML& ANom, const String& AValeur) {
    AvecTexteAdmis(AValeur, [&](const String& AValeurAdmise) { ANoeud.SetAttribute(ANom, AValeurAdmise); });
}

bool EstEntier(const String& ATexte) {
    int32_t v;
    return TryStrToInt(ATexte, v);
}

int32_t Entier(const String& ATexte) {
    int32_t v = 0;
    TryStrToInt(ATexte, v); // checked when the report was read back
    return v;
}

const char16_t* NomElement(TypeLigneDeRapport ATypeLigne) {
    return ATypeLigne == tlrCreationAutre ? u"Creation" : u"Modification";
}

bool EstListeDeLignes(TypeLigneDeRapport ATypeLigne) {
    return ATypeLigne <= tlrExistants;
}

bool AvecSolution(TypeLigneDeRapport ATypeLigne) {
    return ATypeLigne == tlrCreationAvecCorrection || ATypeLigne == tlrModification || ATypeLigne == tlrRefus;
}

// The queries meet absent nodes: these answer empty for them.
String TexteDe(const TNoeudXML& ANoeud) {
    return ANoeud ? ANoeud.Text() : String();
}

String AttributDe(const TNoeudXML& ANoeud, const String& ANom) {
    return ANoeud ? ANoeud.GetAttribute(ANom) : String();
}

bool AAttribut(const TNoeudXML& ANoeud, const String& ANom) {
    return ANoeud && ANoeud.HasAttribute(ANom);
}

} // namespace rapport_detaille

void TypeValeur::InitTexte(const String& ATexte, const String& AHint) {
    Texte = ATexte;
    Hint = AHint;
    NomIcone.clear();
}

void TypeValeur::InitIcone(int32_t AValeur, const String& ANomIcone, const String& AHint) {
    Texte = IntToStr(AValeur);
    NomIcone = ANomIcone;
    Hint = AHint;
}

TRapportDetaille::TRapportDetaille() : FDoc(TDocumentXML::Creer()) {}

TRapportDetaille::~TRapportDetaille() = default;

int32_t TRapportDetaille::GetLigneTri(int32_t, int32_t ARow, const String&, const String&) {
    return ARow;
}

String TRapportDetaille::GetNomChampTri(uint32_t, TypeLigneDeRapport) {
    return {};
}

// Writing ------------------------------------------------------------------------------------

void TRapportDetaille::DefinitionTable(TViewImportSimulation* AViewSimul, TViewImportExportTable* AViewTable,
                                       TCorrespondanceImport* ACorresp) {
    FDoc = TDocumentXML::Creer();
    FLignesParNumero.clear();
    FTrisParNumero.clear();
    OublierLigneIndexee();
    FDoc.SetDeclaration(u"1.0", u"UTF-8");
    FDoc.SetDocumentElement(FDoc.CreateElement(u"Import"));
    const TNoeudXML racine = Racine();
    FNomTable = AViewTable->Libelle();
    rapport_detaille::AjouterTexte(racine, noms::Table, FNomTable);
    const TFormatSettings& fs = FormatSettings();
    rapport_detaille::AjouterTexte(racine, noms::Date,
                                   FormatDateTime(fs.ShortDateFormat + u" " + fs.LongTimeFormat, Now()));

    const TNoeudXML parametres = rapport_detaille::AjouterElement(racine, noms::Parametres);
    const TypeSourceImport source = AViewSimul->TypeSource();
    rapport_detaille::AjouterTexte(parametres, noms::Origine, IntToStr(int32_t(source)));
    rapport_detaille::AjouterTexte(parametres, noms::Fichier_source,
                                   source == tsiClipboard ? String(rapport_messages::RS_CopierColler)
                                                          : AViewTable->FNomFichier);
    const TViewSourceImportTxt* texte = AViewSimul->ViewSourceTxt();
    if ((source == tsiTexteAvecSeparateur || source == tsiClipboard) && texte) {
        rapport_detaille::AjouterTexte(parametres, noms::Lignes_entete, IntToStr(texte->NombreLignesIgnorees()));
        rapport_detaille::AjouterTexte(parametres, noms::Separateur_champ, String(1, texte->FSeparateurChamps));
        rapport_detaille::AjouterTexte(parametres, noms::Nb_champs_source,
                                       IntToStr(ACorresp->NbChampsSources()));
        rapport_detaille::AjouterTexte(parametres, noms::Nb_champs_associes,
                                       IntToStr(ACorresp->NbChampsAssocies()));
        // The encoding a file was read in (a text without a mark may have been taken for UTF-8).
        if (TSourceImportTxt* lue = source == tsiTexteAvecSeparateur ? texte->SourceTxt() : nullptr) {
            String encodage;
            try {
                encodage = lue->NomEncodageLu();
            } catch (const EExceptionImportExport&) {
                // A text that cannot be read fails the import itself, which says why.
            }
            if (!encodage.empty()) rapport_detaille::AjouterTexte(parametres, noms::Encodage_source, encodage);
        }
    }

    // Columns numbered from 1 in the source's order; a text source names them "1", "2"...
    const TNoeudXML associations = rapport_detaille::AjouterElement(racine, noms::Associations);
    TViewImportSource* vueSource = AViewSimul->ViewSource();
    for (int32_t i = 1; i <= ACorresp->NbChampsSources(); ++i) {
        String colonne = vueSource ? vueSource->GetChampSource(i - 1) : String();
        if (colonne.empty()) colonne = IntToStr(i);
        TChampImport* champ = ACorresp->GetAssocie(colonne);
        if (!champ) continue;
        TNoeudXML c = rapport_detaille::AjouterElement(associations, noms::Champ);
        c.SetAttribute(noms::numero, IntToStr(i));
        rapport_detaille::AjouterTexte(c, noms::Nom, champ->Nom());
        rapport_detaille::AjouterTexte(c, noms::Libelle,
                                       AViewTable->GetLibelleChampParNom(champ->GetPath(), false));
    }
    FLecture = rapport_detaille::AjouterElement(racine, noms::Lecture);
}

void TRapportDetaille::DefinirEntitePrincipale(const String& AEntite, const String& ACode) {
    FNomEntite = AEntite;
    TNoeudXML e = rapport_detaille::AjouterElement(rapport_detaille::Enfant(Racine(), u"Parametres"),
                                                   noms::Entite_principale);
    rapport_detaille::AffecterAttribut(e, noms::nom, AEntite);
    rapport_detaille::AffecterAttribut(e, noms::code, ACode);
}

void TRapportDetaille::DefinirEntiteAutre(const String& AEntite, const String& APluriel, bool AMasculin) {
    TNoeudXML e =
        rapport_detaille::AjouterElement(rapport_detaille::Enfant(Racine(), u"Parametres"), noms::Entite);
    rapport_detaille::AffecterAttribut(e, noms::nom, AEntite);
    if (APluriel.empty()) return;
    rapport_detaille::AffecterAttribut(e, noms::pluriel, APluriel);
    e.SetAttribute(noms::masculin, AMasculin ? u"1" : u"0");
}

TNoeudXML TRapportDetaille::AjouterLigneLue(int32_t ANumeroLigne, const String& ATexteLu) {
    TNoeudXML ligne = rapport_detaille::AjouterElement(FLecture, noms::Ligne);
    ligne.SetAttribute(noms::numero, IntToStr(ANumeroLigne));
    ligne.SetAttribute(noms::erreur, u"0");
    rapport_detaille::AjouterTexte(ligne, noms::Texte, ATexteLu);
    FLignesParNumero.try_emplace(ANumeroLigne, ligne);
    FLigneIndexee = ligne;
    FNombreChampsIndexes = 0;
    FNumeroLigne = ANumeroLigne;
    return ligne;
}

void TRapportDetaille::AjouterValeurLigneLue(const TNoeudXML& ALigne, const String& AChamp,
                                             const String& AValeurLue) {
    AjouterValeurLigneLue(ALigne, AChamp, AValeurLue, SEI_OK, {}, {});
}

void TRapportDetaille::AjouterValeurLigneLue(const TNoeudXML& ALigne, const String& AChamp,
                                             const String& AValeurLue, int32_t ASolution,
                                             const String& AMessage) {
    AjouterValeurLigneLue(ALigne, AChamp, AValeurLue, ASolution, AMessage, {});
}

void TRapportDetaille::AjouterValeurLigneLue(const TNoeudXML& ALigne, const String& AChamp,
                                             const String& AValeurLue, int32_t ASolution,
                                             const String& AMessage, const String& AValeurCorrigee) {
    EnregistrerValeur(ALigne, AChamp, &AValeurLue, {}, {}, ASolution, AMessage, AValeurCorrigee);
}

void TRapportDetaille::AjouterValeurLigneLue(const TNoeudXML& ALigne, const String& AChamp,
                                             const TypeValeur& AValeurLue, int32_t ASolution,
                                             const String& AMessage, const String& AValeurCorrigee) {
    EnregistrerValeur(ALigne, AChamp, &AValeurLue.Texte, AValeurLue.NomIcone, AValeurLue.Hint, ASolution, AMessage,
                      AValeurCorrigee);
}

void TRapportDetaille::AjouterValeurLigneLue(int32_t ANumeroLigne, const String& AChamp, int32_t ASolution,
                                             const String& AMessage) {
    EnregistrerValeur(LigneDeNumero(ANumeroLigne), AChamp, nullptr, {}, {}, ASolution, AMessage, {});
}

void TRapportDetaille::AjouterIndicationValeur(int32_t ANumeroLigne, const String& AChamp, const String& AIndication) {
    static const String aucune;
    EnregistrerValeur(LigneDeNumero(ANumeroLigne), AChamp, &aucune, {}, AIndication, SEI_OK, {}, {});
}

size_t TRapportDetaille::RangChampIndexe(const String& AChamp) const {
    const size_t nombre = FNombreChampsIndexes;
    for (size_t k = 0; k < nombre; ++k) {
        size_t i = FDernierChampIndexe + 1 + k;
        if (i >= nombre) i -= nombre;
        if (FChampsLigneIndexee[i].Nom == AChamp) {
            FDernierChampIndexe = i;
            return i;
        }
    }
    return String::npos;
}

void TRapportDetaille::EnregistrerValeur(const TNoeudXML& ALigne, const String& AChamp, const String* ATexteLu,
                                         const String& AIcone, const String& AHint, int32_t ASolution,
                                         const String& AMessage, const String& AValeurCorrigee) {
    if (!ALigne) return;
    TNoeudXML champ;
    if (!AChamp.empty()) {
        TChampLu* indexe = nullptr;
        if (ALigne == FLigneIndexee) {
            const size_t rang = RangChampIndexe(AChamp);
            if (rang != String::npos) {
                indexe = &FChampsLigneIndexee[rang];
            } else {
                if (FNombreChampsIndexes == FChampsLigneIndexee.size()) FChampsLigneIndexee.emplace_back();
                indexe = &FChampsLigneIndexee[FNombreChampsIndexes];
                FDernierChampIndexe = FNombreChampsIndexes++;
                indexe->Nom = AChamp;
                indexe->Noeud = {};
                indexe->AvecValeur = false;
            }
            champ = indexe->Noeud;
        } else {
            champ = rapport_detaille::EnfantOu(ALigne, u"Champ", u"nom", AChamp);
        }
        if (!champ) {
            champ = rapport_detaille::AjouterElement(ALigne, noms::Champ);
            rapport_detaille::AffecterAttribut(champ, noms::nom, AChamp);
            if (indexe) indexe->Noeud = champ;
        }
        if (ATexteLu) {
            if (indexe ? !indexe->AvecValeur : !rapport_detaille::AAttribut(champ, u"Valeur")) {
                rapport_detaille::AvecTexteAdmis(*ATexteLu, [&](const String& AValeur) {
                    champ.SetAttribute(noms::Valeur, AValeur);
                    if (indexe) {
                        indexe->AvecValeur = true;
                        indexe->Valeur = AValeur;
                    }
                });
            }
            if (!AIcone.empty() && !rapport_detaille::AAttribut(champ, u"Icone"))
                rapport_detaille::AffecterAttribut(champ, noms::Icone, AIcone);
            if (!AHint.empty() && !rapport_detaille::AAttribut(champ, u"Hint"))
                rapport_detaille::AffecterAttribut(champ, noms::Hint, AHint);
        }
    }
    if (champ && ASolution >= SEI_Modification && ASolution <= SEI_PasDeSolution) {
        // A value replaced by an empty default (a date that was no date) is a correction too: the
        // report shows it corrected to nothing, not the value read as if it had been taken.
        if (!rapport_detaille::EstBlanc(AValeurCorrigee) || ASolution == SEI_AIgnorer ||
            ASolution == SEI_ValeurDefaut || ASolution == SEI_PasDeSolution) {
            if (TNoeudXML corrigee = rapport_detaille::Enfant(champ, u"Corrigee"))
                corrigee.SetText(rapport_detaille::TexteAdmis(AValeurCorrigee));
            else
                rapport_detaille::AjouterTexte(champ, noms::Corrigee, AValeurCorrigee);
        }
        if (ASolution <= SEI_ValeurDefaut) {
            if (!rapport_detaille::EstBlanc(AMessage))
                rapport_detaille::AjouterTexte(champ, noms::Erreur, AMessage);
            if (TNoeudXML solution = rapport_detaille::Enfant(champ, u"Solution"))
                solution.SetText(IntToStr(ASolution));
            else
                rapport_detaille::AjouterTexte(champ, noms::Solution, IntToStr(ASolution));
        }
    }
    if (ASolution == SEI_PasDeSolution) {
        if (!rapport_detaille::Enfant(ALigne, u"Solution"))
            rapport_detaille::AjouterTexte(ALigne, noms::Solution, IntToStr(SEI_PasDeSolution));
        if (!rapport_detaille::EstBlanc(AMessage))
            rapport_detaille::AjouterTexte(ALigne, noms::Erreur, AMessage);
    }
    if (ASolution != SEI_OK) {
        FUneErreur = true;
        ALigne.SetAttribute(noms::erreur, u"1");
    }
}

TListeChampRapport TRapportDetaille::ListeDePaires(std::initializer_list<String> ADetail, bool AModifie) {
    TListeChampRapport liste;
    for (auto i = ADetail.begin(); i != ADetail.end() && std::next(i) != ADetail.end(); i += 2)
        liste.Ajouter(*i, *std::next(i), AModifie);
    return liste;
}

TNoeudXML TRapportDetaille::AjouterElementEntite(const TNomXML& AElement, const String& AEntite,
                                                 uint32_t ANumeroArticle, int32_t ANiveau,
                                                 const TListeChampRapport& ADetail) {
    const TNoeudXML ligne = LigneDeNumero(FNumeroLigne);
    if (!ligne) return {};
    const TNoeudXML element = ligne.AjouterElement(AElement);
    rapport_detaille::AffecterAttribut(element, noms::entite, AEntite);
    if (ANumeroArticle != 0) {
        if (ANiveau != 0) element.SetAttribute(noms::niveau, IntToStr(ANiveau));
        rapport_detaille::AjouterTexte(element, noms::Article, UIntToStr(ANumeroArticle));
        const int32_t nombre = ADetail.NombreElements();
        const int32_t liens = ANiveau >= 2 && nombre >= ANiveau ? ANiveau - 1 : 0;
        for (int32_t i = 0; i < liens; ++i)
            rapport_detaille::AjouterTexte(element, noms::Lien, ADetail.Champ(i).Valeur);
        for (int32_t i = liens; i < nombre; ++i) {
            const TypeChampRapport& entree = ADetail.Champ(i);
            TNoeudXML champ = rapport_detaille::AjouterElement(element, noms::Champ);
            rapport_detaille::AffecterAttribut(champ, noms::nom, entree.Nom);
            if (entree.Modifie) champ.SetAttribute(noms::modif, u"1");
            bool egale = false;
            rapport_detaille::AvecTexteAdmis(
                entree.Valeur, [&](const String& AAdmise) { egale = ValeurLueEgale(ligne, entree.Nom, AAdmise); });
            if (!egale) rapport_detaille::AffecterAttribut(champ, noms::Valeur, entree.Valeur);
        }
    }
    return element;
}

void TRapportDetaille::AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                             const TListeChampRapport& ADetail) {
    AjouterElementEntite(ANumeroArticle ? noms::Creation : noms::Creation_autre, AEntite, ANumeroArticle, 0,
                         ADetail);
}

void TRapportDetaille::AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                             std::initializer_list<String> ADetail) {
    AjouterCreationEntite(AEntite, ANumeroArticle, 0, ADetail);
}

void TRapportDetaille::AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle, int32_t ANiveau,
                                             std::initializer_list<String> ADetail) {
    AjouterElementEntite(ANumeroArticle ? noms::Creation : noms::Creation_autre, AEntite, ANumeroArticle, ANiveau,
                         ListeDePaires(ADetail, false));
}

void TRapportDetaille::AjouterCreationEntiteAvecTri(const String& AEntite, uint32_t ANumeroArticle,
                                                    int32_t ANiveau, const String& ATexteTri,
                                                    uint32_t ANumeroTri,
                                                    std::initializer_list<String> ADetail) {
    const TNoeudXML element = AjouterElementEntite(ANumeroArticle ? noms::Creation : noms::Creation_autre, AEntite,
                                                   ANumeroArticle, ANiveau, ListeDePaires(ADetail, false));
    if (!element) return;
    TNoeudXML tri = rapport_detaille::AjouterTexte(element, noms::Tri, ATexteTri);
    tri.SetAttribute(noms::numero, UIntToStr(ANumeroTri));
    FTrisParNumero.emplace(UIntToStr(ANumeroTri), tri);
}

void TRapportDetaille::AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle) {
    AjouterModificationEntite(AEntite, ANumeroArticle, FChampsModifies);
}

void TRapportDetaille::AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                                 const TListeChampRapport& ADetail) {
    AjouterElementEntite(ANumeroArticle ? noms::Modification : noms::Modification_autre, AEntite, ANumeroArticle, 0,
                         ADetail);
    FChampsModifies.Clear();
}

void TRapportDetaille::AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                                 std::initializer_list<String> ADetail) {
    AjouterElementEntite(ANumeroArticle ? noms::Modification : noms::Modification_autre, AEntite, ANumeroArticle, 0,
                         ListeDePaires(ADetail, true));
}

void TRapportDetaille::AjouterSuppressionEntite(const String& AEntite, uint32_t ANumeroArticle) {
    AjouterElementEntite(noms::Suppression, AEntite, ANumeroArticle, 0, {});
}

void TRapportDetaille::AjouterAssociationEntite(const String& AEntite, const TListeChampRapport& AChamp,
                                                const TListeChampRapport& AAlias) {
    TNoeudXML associations = AssociationsDe(AEntite);
    if (!associations) {
        associations = rapport_detaille::AjouterElement(Racine(), noms::Associations);
        rapport_detaille::AffecterAttribut(associations, noms::nom, AEntite);
    }
    for (int32_t i = 0; i < AChamp.NombreElements(); ++i) {
        const TypeChampRapport entree = AChamp.GetChamp(i);
        TNoeudXML champ;
        for (const TNoeudXML& c : rapport_detaille::Enfants(associations, u"Champ"))
            if (rapport_detaille::TexteDe(rapport_detaille::Enfant(c, u"Nom")) ==
                rapport_detaille::TexteAdmis(entree.Nom)) {
                champ = c;
                break;
            }
        if (!champ) {
            champ = rapport_detaille::AjouterElement(associations, noms::Champ);
            rapport_detaille::AjouterTexte(champ, noms::Nom, entree.Nom);
            if (!entree.Libelle.empty()) rapport_detaille::AjouterTexte(champ, noms::Libelle, entree.Libelle);
        }
        if (i >= AAlias.NombreElements()) continue;
        const String alias = rapport_detaille::TexteAdmis(AAlias.GetChamp(i).Nom);
        if (alias.empty()) continue;
        bool dejaLa = false;
        for (const TNoeudXML& a : rapport_detaille::Enfants(champ, u"Alias"))
            dejaLa = dejaLa || rapport_detaille::TexteDe(a) == alias;
        if (!dejaLa) rapport_detaille::AjouterTexte(champ, noms::Alias, alias);
    }
}

void TRapportDetaille::AjouterCouleurTri(uint32_t ANumeroTri, const String& ACouleur) {
    const auto [debut, fin] = FTrisParNumero.equal_range(UIntToStr(ANumeroTri));
    for (auto i = debut; i != fin; ++i) rapport_detaille::AffecterAttribut(i->second, noms::couleur, ACouleur);
}

// Saving and reading back ------------------------------------------------------------------------

std::string TRapportDetaille::Octets() const {
    return FDoc.XmlExactUtf8();
}

bool TRapportDetaille::EnregistrerRapport(const String& ANomFichier) {
    if (FNomEntite.empty()) return true;
    const std::string octets = Octets();
    if (!platform::ReplaceFileContent(CheminSysteme(ANomFichier), octets.data(), octets.size(), 0600))
        throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, ANomFichier, SysErrorMessage(errno)));
    return true;
}

bool TRapportDetaille::RestaurerDepuisFichier(const String& ANomFichier) {
    std::string octets;
    if (!platform::ReadFileNoFollow(CheminSysteme(ANomFichier), octets, size_t(TailleMaximale))) {
        Vider();
        return false;
    }
    return RestaurerDepuisOctets(octets);
}

namespace rapport_detaille {

// The import reports of the base and their service; false without either.
bool RapportsDe(TBaseXi* ABase, TXiRapportDImport*& ATable, ComPtr<IServiceRapportDImport>& AService) {
    auto* base = dynamic_cast<TBaseXiBrv*>(ABase);
    if (!base || !base->XiRapportDImport() || !base->ListeServices()) return false;
    ATable = base->XiRapportDImport();
    GetServiceRapportDImport(base->ListeServices(), AService);
    return AService != nullptr;
}

} // namespace rapport_detaille

bool TRapportDetaille::EnregistrerRapport(TBaseXi* ABase, const String& ANomFichier,
                                          const TSet<TypeProduitVeltrane, PVQ_BRIVEL, PVQ_STV>& AProduits) {
    try {
        TXiRapportDImport* table = nullptr;
        ComPtr<IServiceRapportDImport> service;
        if (!rapport_detaille::RapportsDe(ABase, table, service)) return false;
        const std::string octets = Octets();
        TFluxSerialisable flux;
        flux.WriteBuffer(octets.data(), int32_t(octets.size()));
        flux.SetPosition(0);
        ComPtr<IGestionUtilisateurConnecte> connecte = ExtensionDe<IGestionUtilisateurConnecte>();
        const uint32_t createur = connecte ? connecte->GetNumeroUtilisateur() : 0;
        if (const uint32_t existant = table->PremierRapportDeLibelle(ANomFichier)) {
            service->Modifier(existant, Now(), createur, &flux);
        } else {
            uint32_t cree = 0;
            service->Creer(ANomFichier, Now(), createur, &flux, AProduits, cree);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TRapportDetaille::RestaurerDepuisFichier(TBaseXi* ABase, const String& ANomFichier) {
    try {
        TXiRapportDImport* table = nullptr;
        ComPtr<IServiceRapportDImport> service;
        const uint32_t numero = rapport_detaille::RapportsDe(ABase, table, service)
                                    ? table->PremierRapportDeLibelle(ANomFichier)
                                    : 0;
        if (numero == 0) {
            Vider();
            return false;
        }
        TFluxSerialisable* recu = nullptr;
        service->RecupererStreamFichier(numero, recu);
        std::unique_ptr<TFluxSerialisable> flux(recu);
        if (!flux || uint64_t(flux->Size()) > TailleMaximale) {
            Vider();
            return false;
        }
        std::string octets(size_t(flux->Size()), '\0');
        flux->SetPosition(0);
        if (!octets.empty()) flux->ReadBuffer(octets.data(), int32_t(octets.size()));
        return RestaurerDepuisOctets(octets);
    } catch (const std::exception&) {
        Vider();
        return false;
    }
}

bool TRapportDetaille::RestaurerDepuisOctets(const std::string& AOctets) {
    try {
        Vider();
        if (Charger(AOctets) && NombresValides()) {
            RestaurerRapport();
            return true;
        }
    } catch (const std::exception&) {
        // Any failure refuses the report as a whole, below.
    }
    Vider();
    return false;
}

bool TRapportDetaille::ValeurLueEgale(const TNoeudXML& ALigne, const String& AChamp, const String& AValeur) const {
    if (ALigne && ALigne == FLigneIndexee) {
        const size_t rang = RangChampIndexe(AChamp);
        return rang != String::npos && FChampsLigneIndexee[rang].AvecValeur && FChampsLigneIndexee[rang].Valeur == AValeur;
    }
    const TNoeudXML lu = rapport_detaille::EnfantOu(ALigne, u"Champ", u"nom", AChamp);
    return lu && rapport_detaille::AAttribut(lu, u"Valeur") && rapport_detaille::AttributDe(lu, u"Valeur") == AValeur;
}

void TRapportDetaille::OublierLigneIndexee() {
    FLigneIndexee = {};
    FChampsLigneIndexee.clear();
    FNombreChampsIndexes = 0;
    FDernierChampIndexe = 0;
}

void TRapportDetaille::Vider() {
    FDoc = TDocumentXML::Creer();
    OublierLigneIndexee();
    FLecture = {};
    FLignesParNumero.clear();
    FTrisParNumero.clear();
    FNomTable.clear();
    FNomEntite.clear();
    FEntitesAutre.clear();
    FEntitesModif.clear();
    for (auto& liste : FLesLignes) liste.clear();
    FLesAutresCrees.clear();
    FLesAutresModifies.clear();
    FNumeroLigne = 0;
    FUneErreur = false;
    FChampsModifies.Clear();
}

bool TRapportDetaille::Charger(const std::string& AOctets) {
    const TDocumentXML document = TLectureXMLBornee::Charger(AOctets, {TailleMaximale, ProfondeurMaximale}, true);
    if (!document || document.DocumentElement().NodeName() != u"Import") return false;
    FDoc = document;
    OublierLigneIndexee();
    FLecture = rapport_detaille::Enfant(Racine(), u"Lecture");
    FNomTable = rapport_detaille::TexteDe(rapport_detaille::Enfant(Racine(), u"Table"));
    for (const TNoeudXML& ligne : rapport_detaille::Enfants(FLecture, u"Ligne")) {
        int32_t numero;
        if (!TryStrToInt(rapport_detaille::AttributDe(ligne, u"numero"), numero)) return false;
        FLignesParNumero.try_emplace(numero, ligne);
        for (TNoeudXML e = ligne.FirstChild(); e; e = e.NextSibling())
            if (e.NodeType() == ntElement)
                for (const TNoeudXML& tri : rapport_detaille::Enfants(e, u"Tri"))
                    FTrisParNumero.emplace(rapport_detaille::AttributDe(tri, u"numero"), tri);
    }
    return true;
}

bool TRapportDetaille::NombresValides() const {
    const TNoeudXML origine =
        rapport_detaille::Enfant(rapport_detaille::Enfant(Racine(), u"Parametres"), u"Origine");
    if (origine && !rapport_detaille::EstEntier(rapport_detaille::TexteDe(origine))) return false;
    const auto solutionValide = [](const TNoeudXML& ANoeud) {
        const TNoeudXML solution = rapport_detaille::Enfant(ANoeud, u"Solution");
        return !solution || rapport_detaille::EstBlanc(rapport_detaille::TexteDe(solution)) ||
               rapport_detaille::EstEntier(rapport_detaille::TexteDe(solution));
    };
    for (const TNoeudXML& ligne : rapport_detaille::Enfants(FLecture, u"Ligne")) {
        if (!solutionValide(ligne)) return false;
        for (TNoeudXML e = ligne.FirstChild(); e; e = e.NextSibling()) {
            if (e.NodeType() != ntElement) continue;
            if (e.NodeName() == u"Champ") {
                if (!solutionValide(e)) return false;
                continue;
            }
            if (rapport_detaille::AAttribut(e, u"niveau") &&
                !rapport_detaille::EstEntier(rapport_detaille::AttributDe(e, u"niveau")))
                return false;
            for (const TNoeudXML& tri : rapport_detaille::Enfants(e, u"Tri"))
                if (rapport_detaille::AAttribut(tri, u"couleur") &&
                    !rapport_detaille::EstEntier(rapport_detaille::AttributDe(tri, u"couleur")))
                    return false;
        }
    }
    return true;
}

void TRapportDetaille::RestaurerRapport() {
    FNomEntite = GetEntitePrincipale();
    for (int32_t k = tlrCreation; k <= tlrExistants; ++k) FLesLignes[k] = ListerLignes(TypeLigneDeRapport(k));
    ConstruireAffichageAutres(tlrCreationAutre);
    ConstruireAffichageAutres(tlrModificationAutre);
}

std::vector<int32_t> TRapportDetaille::ListerLignes(TypeLigneDeRapport ATypeLigne) const {
    std::vector<int32_t> numeros;
    for (const TNoeudXML& ligne : rapport_detaille::Enfants(FLecture, u"Ligne")) {
        const String erreur = rapport_detaille::AttributDe(ligne, u"erreur");
        bool retenue = false;
        switch (ATypeLigne) {
        case tlrCreation:
        case tlrCreationAvecCorrection:
            retenue = erreur == (ATypeLigne == tlrCreation ? u"0" : u"1") &&
                      rapport_detaille::EnfantOu(ligne, u"Creation", u"entite", FNomEntite);
            break;
        case tlrModification:
            retenue = bool(rapport_detaille::EnfantOu(ligne, u"Modification", u"entite", FNomEntite));
            break;
        case tlrSuppression:
            retenue = bool(rapport_detaille::EnfantOu(ligne, u"Suppression", u"entite", FNomEntite));
            break;
        default: {
            bool principale = false;
            for (TNoeudXML e = ligne.FirstChild(); e && !principale; e = e.NextSibling())
                principale = e.NodeType() == ntElement && rapport_detaille::AAttribut(e, u"entite") &&
                             rapport_detaille::AttributDe(e, u"entite") == FNomEntite;
            retenue = !principale && erreur == (ATypeLigne == tlrRefus ? u"1" : u"0");
        }
        }
        if (retenue)
            numeros.push_back(rapport_detaille::Entier(rapport_detaille::AttributDe(ligne, u"numero")));
    }
    return numeros;
}

void TRapportDetaille::ConstruireAffichageAutres(TypeLigneDeRapport ATypeLigne) {
    std::vector<String>& entites = ATypeLigne == tlrCreationAutre ? FEntitesAutre : FEntitesModif;
    TTablesAffichage& tables = ATypeLigne == tlrCreationAutre ? FLesAutresCrees : FLesAutresModifies;
    const String nomElement = rapport_detaille::NomElement(ATypeLigne);
    for (const TNoeudXML& ligne : rapport_detaille::Enfants(FLecture, u"Ligne")) {
        const int32_t numero = rapport_detaille::Entier(rapport_detaille::AttributDe(ligne, u"numero"));
        std::map<String, uint32_t> occurences;
        for (const TNoeudXML& element : rapport_detaille::Enfants(ligne, nomElement)) {
            const String entite = rapport_detaille::AttributDe(element, u"entite");
            if (entite == FNomEntite) continue;
            std::unique_ptr<TAffichageRapport>& table = tables[entite];
            if (!table) {
                table = std::make_unique<TAffichageRapport>();
                entites.push_back(entite);
            }
            const int32_t niveau =
                rapport_detaille::AAttribut(element, u"niveau")
                    ? rapport_detaille::Entier(rapport_detaille::AttributDe(element, u"niveau"))
                    : 0;
            TypeAffichageRapport rang;
            rang.Niveau = niveau;
            rang.NumeroLigne = numero;
            rang.Occurence = ++occurences[entite];
            rang.Visible = niveau < 2;
            rang.EstCree = true;
            const TListeNoeudsXML liens = rapport_detaille::Enfants(element, u"Lien");
            for (size_t i = 0; i < liens.size() && int64_t(i) < int64_t(niveau) - 1; ++i)
                rang.ValeurTriChaine += rapport_detaille::TexteDe(liens[i]);
            const TListeNoeudsXML tris = rapport_detaille::Enfants(element, u"Tri");
            for (const TNoeudXML& tri : tris) rang.ValeurTriChaine += rapport_detaille::TexteDe(tri);
            for (const TNoeudXML& champ : rapport_detaille::Enfants(element, u"Champ"))
                rang.ValeurTriChaine += rapport_detaille::AttributDe(champ, u"Valeur");
            if (niveau > 1) {
                for (size_t i = 0; i < liens.size() && int64_t(i) < int64_t(niveau) - 1; ++i) {
                    TypeAffichageRapport parent;
                    parent.Niveau = int32_t(i) + 1;
                    parent.ValeurTriChaine = rapport_detaille::TexteDe(liens[i]);
                    parent.NumeroLigne = numero;
                    parent.Occurence = rang.Occurence;
                    parent.Visible = parent.Niveau < 2;
                    parent.NombreFils = 1;
                    table->AjouterOuCompterParent(parent);
                }
                if (!tris.empty() && rapport_detaille::AAttribut(tris.front(), u"couleur"))
                    rang.CouleurTri = uint32_t(
                        rapport_detaille::Entier(rapport_detaille::AttributDe(tris.front(), u"couleur")));
            }
            table->AjouterLigne(rang);
        }
    }
}

// Queries --------------------------------------------------------------------------------------

TNoeudXML TRapportDetaille::LigneDeNumero(int32_t ANumero) const {
    const auto i = FLignesParNumero.find(ANumero);
    return i == FLignesParNumero.end() ? TNoeudXML() : i->second;
}

TNoeudXML TRapportDetaille::LigneDuType(TypeLigneDeRapport ATypeLigne, int32_t ALigne) const {
    if (!rapport_detaille::EstListeDeLignes(ATypeLigne)) return {};
    const std::vector<int32_t>& liste = FLesLignes[ATypeLigne];
    if (ALigne < 1 || size_t(ALigne) > liste.size()) return {};
    return LigneDeNumero(liste[size_t(ALigne) - 1]);
}

TNoeudXML TRapportDetaille::ChampDeLigne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                         const String& ANomColonne) const {
    return rapport_detaille::EnfantOu(LigneDuType(ATypeLigne, ALigne), u"Champ", u"nom", ANomColonne);
}

TNoeudXML TRapportDetaille::AssociationsDe(const String& AEntite) const {
    for (const TNoeudXML& a : rapport_detaille::Enfants(Racine(), u"Associations"))
        if (rapport_detaille::AAttribut(a, u"nom") && rapport_detaille::AttributDe(a, u"nom") == AEntite)
            return a;
    return {};
}

TNoeudXML TRapportDetaille::Entite(const String& AEntite) const {
    return rapport_detaille::EnfantOu(rapport_detaille::Enfant(Racine(), u"Parametres"), u"Entite", u"nom",
                                      AEntite);
}

TAffichageRapport* TRapportDetaille::Table(TypeLigneDeRapport ATypeLigne, const String& AEntite) const {
    const TTablesAffichage& tables = ATypeLigne == tlrCreationAutre ? FLesAutresCrees : FLesAutresModifies;
    const auto i = tables.find(AEntite);
    return i == tables.end() ? nullptr : i->second.get();
}

int32_t TRapportDetaille::GetOrigineSource() {
    return rapport_detaille::Entier(rapport_detaille::TexteDe(
        rapport_detaille::Enfant(rapport_detaille::Enfant(Racine(), u"Parametres"), u"Origine")));
}

String TRapportDetaille::GetStrDate() {
    return rapport_detaille::TexteDe(rapport_detaille::Enfant(Racine(), u"Date"));
}

String TRapportDetaille::GetNomFichierSource() {
    return ExtractFileName(rapport_detaille::TexteDe(
        rapport_detaille::Enfant(rapport_detaille::Enfant(Racine(), u"Parametres"), u"Fichier_source")));
}

String TRapportDetaille::GetRepertoireFichierSource() {
    return ExtractFilePath(rapport_detaille::TexteDe(
        rapport_detaille::Enfant(rapport_detaille::Enfant(Racine(), u"Parametres"), u"Fichier_source")));
}

String TRapportDetaille::GetEntitePrincipale() {
    return rapport_detaille::AttributDe(
        rapport_detaille::Enfant(rapport_detaille::Enfant(Racine(), u"Parametres"), u"Entite_principale"),
        u"nom");
}

String TRapportDetaille::GetEntiteCode() {
    return rapport_detaille::AttributDe(
        rapport_detaille::Enfant(rapport_detaille::Enfant(Racine(), u"Parametres"), u"Entite_principale"),
        u"code");
}

bool TRapportDetaille::EstEntiteMasculin() {
    return EstEntiteMasculin(FNomEntite);
}

bool TRapportDetaille::EstEntiteMasculin(const String& AEntite) {
    return rapport_detaille::AttributDe(Entite(AEntite), u"masculin") == u"1";
}

String TRapportDetaille::GetEntitePluriel() {
    return GetEntitePluriel(FNomEntite);
}

String TRapportDetaille::GetEntitePluriel(const String& AEntite) {
    return rapport_detaille::AttributDe(Entite(AEntite), u"pluriel");
}

int32_t TRapportDetaille::GetNombrePourTypeLigne(TypeLigneDeRapport ATypeLigne) {
    return rapport_detaille::EstListeDeLignes(ATypeLigne) ? int32_t(FLesLignes[ATypeLigne].size()) : 0;
}

int32_t TRapportDetaille::GetNombrePourTypeLigne(TypeLigneDeRapport ATypeLigne, const String& AEntite,
                                                 bool AQueVisible) {
    if (rapport_detaille::EstListeDeLignes(ATypeLigne)) return GetNombrePourTypeLigne(ATypeLigne);
    if (AEntite.empty())
        return int32_t((ATypeLigne == tlrCreationAutre ? FEntitesAutre : FEntitesModif).size());
    const TAffichageRapport* table = Table(ATypeLigne, AEntite);
    if (!table) return 0;
    return AQueVisible ? table->NombreVisibles() : table->NombreCrees();
}

std::vector<String> TRapportDetaille::ListeColonnesEntitePrincipale() {
    std::vector<String> colonnes;
    if (const TNoeudXML premiere = rapport_detaille::Enfant(FLecture, u"Ligne")) {
        for (const TNoeudXML& champ : rapport_detaille::Enfants(premiere, u"Champ"))
            colonnes.push_back(rapport_detaille::AttributDe(champ, u"nom"));
        return colonnes;
    }
    for (const TNoeudXML& a : rapport_detaille::Enfants(Racine(), u"Associations"))
        if (!rapport_detaille::AAttribut(a, u"nom"))
            for (const TNoeudXML& champ : rapport_detaille::Enfants(a, u"Champ"))
                colonnes.push_back(rapport_detaille::AttributDe(champ, u"numero"));
    return colonnes;
}

std::vector<String> TRapportDetaille::ListeColonnesEntite(TypeLigneDeRapport ATypeLigne,
                                                          const String& AEntite) {
    std::vector<String> colonnes;
    if (const TNoeudXML associations = AssociationsDe(AEntite)) {
        for (const TNoeudXML& champ : rapport_detaille::Enfants(associations, u"Champ"))
            colonnes.push_back(rapport_detaille::TexteDe(rapport_detaille::Enfant(champ, u"Nom")));
        return colonnes;
    }
    const String nomElement = ATypeLigne == tlrCreationAutre ? u"Creation" : u"Modification";
    for (const TNoeudXML& ligne : rapport_detaille::Enfants(FLecture, u"Ligne")) {
        if (const TNoeudXML element = rapport_detaille::EnfantOu(ligne, nomElement, u"entite", AEntite)) {
            for (const TNoeudXML& champ : rapport_detaille::Enfants(element, u"Champ"))
                colonnes.push_back(rapport_detaille::AttributDe(champ, u"nom"));
            break;
        }
    }
    return colonnes;
}

String TRapportDetaille::GetLibelleColonne(const String& ANomColonne) {
    const TListeNoeudsXML associations = rapport_detaille::Enfants(Racine(), u"Associations");
    for (const TNoeudXML& a : associations)
        for (const TNoeudXML& champ : rapport_detaille::Enfants(a, u"Champ"))
            if (rapport_detaille::TexteDe(rapport_detaille::Enfant(champ, u"Nom")) == ANomColonne)
                return rapport_detaille::TexteDe(rapport_detaille::Enfant(champ, u"Libelle"));
    for (const TNoeudXML& a : associations)
        for (const TNoeudXML& champ : rapport_detaille::Enfants(a, u"Champ"))
            if (rapport_detaille::AAttribut(champ, u"numero") &&
                rapport_detaille::AttributDe(champ, u"numero") == ANomColonne)
                return rapport_detaille::TexteDe(rapport_detaille::Enfant(champ, u"Libelle"));
    return ANomColonne;
}

TNoeudXML TRapportDetaille::ElementDeLaLigne(const TypeAffichageRapport& ARow, TypeLigneDeRapport ATypeLigne,
                                             const String& AEntite) const {
    uint32_t rang = 0;
    for (const TNoeudXML& element :
         rapport_detaille::Enfants(LigneDeNumero(ARow.NumeroLigne), rapport_detaille::NomElement(ATypeLigne)))
        if (rapport_detaille::AttributDe(element, u"entite") == AEntite && ++rang == ARow.Occurence)
            return element;
    return {};
}

String TRapportDetaille::GetValeurLigneColonne(TypeLigneDeRapport ATypeLigne, const String& AEntite,
                                               int32_t ALigne, const String& ANomColonne) {
    if (rapport_detaille::EstListeDeLignes(ATypeLigne))
        return rapport_detaille::AttributDe(ChampDeLigne(ATypeLigne, ALigne, ANomColonne), u"Valeur");
    const TAffichageRapport* table = Table(ATypeLigne, AEntite);
    const TypeAffichageRapport* rang = table ? table->LigneVisible(ALigne) : nullptr;
    if (!rang) return {};
    if (!rang->EstCree) return rang->ValeurTriChaine;
    const TNoeudXML element = ElementDeLaLigne(*rang, ATypeLigne, AEntite);
    const TNoeudXML ligne = LigneDeNumero(rang->NumeroLigne);
    const auto valeurDe = [&](const String& ANom, String& AValeur) {
        const TNoeudXML champ = rapport_detaille::EnfantOu(element, u"Champ", u"nom", ANom);
        if (!champ) return false;
        AValeur = rapport_detaille::AAttribut(champ, u"Valeur")
                      ? rapport_detaille::AttributDe(champ, u"Valeur")
                      : rapport_detaille::AttributDe(
                            rapport_detaille::EnfantOu(ligne, u"Champ", u"nom", ANom), u"Valeur");
        return true;
    };
    String valeur;
    if (valeurDe(ANomColonne, valeur)) return valeur;
    for (const TNoeudXML& champ : rapport_detaille::Enfants(AssociationsDe(AEntite), u"Champ")) {
        if (rapport_detaille::TexteDe(rapport_detaille::Enfant(champ, u"Nom")) != ANomColonne) continue;
        for (const TNoeudXML& alias : rapport_detaille::Enfants(champ, u"Alias"))
            if (valeurDe(rapport_detaille::TexteDe(alias), valeur)) return valeur;
        break;
    }
    return {};
}

String TRapportDetaille::GetValeurLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                               const String& ANomColonne) {
    return GetValeurLigneColonne(ATypeLigne, FNomEntite, ALigne, ANomColonne);
}

String TRapportDetaille::GetValeurCorrigeeLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                                       const String& ANomColonne) {
    const TNoeudXML corrigee =
        rapport_detaille::Enfant(ChampDeLigne(ATypeLigne, ALigne, ANomColonne), u"Corrigee");
    if (!corrigee) return {};
    const String texte = rapport_detaille::TexteDe(corrigee);
    return rapport_detaille::EstBlanc(texte) ? String(rapport_messages::RS_Vide) : texte;
}

String TRapportDetaille::GetHintLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                             const String& ANomColonne) {
    return rapport_detaille::AttributDe(ChampDeLigne(ATypeLigne, ALigne, ANomColonne), u"Hint");
}

String TRapportDetaille::GetNomIconeLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                                 const String& ANomColonne) {
    return rapport_detaille::AttributDe(ChampDeLigne(ATypeLigne, ALigne, ANomColonne), u"Icone");
}

std::vector<String> TRapportDetaille::GetMessageLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                                             const String& ANomColonne) {
    std::vector<String> messages;
    if (ATypeLigne < tlrCreationAvecCorrection || ATypeLigne > tlrRefus) return messages;
    const String deLigne =
        rapport_detaille::TexteDe(rapport_detaille::Enfant(LigneDuType(ATypeLigne, ALigne), u"Erreur"));
    const String deChamp = rapport_detaille::TexteDe(
        rapport_detaille::Enfant(ChampDeLigne(ATypeLigne, ALigne, ANomColonne), u"Erreur"));
    if (!rapport_detaille::EstBlanc(deLigne)) messages.push_back(deLigne);
    if (!rapport_detaille::EstBlanc(deChamp)) messages.push_back(deChamp);
    return messages;
}

bool TRapportDetaille::ExisteMessageLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                                 const String& ANomColonne) {
    return !GetMessageLigneColonne(ATypeLigne, ALigne, ANomColonne).empty();
}

int32_t TRapportDetaille::GetSolutionLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                                  const String& ANomColonne) {
    if (!rapport_detaille::AvecSolution(ATypeLigne)) return 0;
    const String deLigne =
        rapport_detaille::TexteDe(rapport_detaille::Enfant(LigneDuType(ATypeLigne, ALigne), u"Solution"));
    if (!rapport_detaille::EstBlanc(deLigne)) return rapport_detaille::Entier(deLigne);
    const String deChamp = rapport_detaille::TexteDe(
        rapport_detaille::Enfant(ChampDeLigne(ATypeLigne, ALigne, ANomColonne), u"Solution"));
    return rapport_detaille::EstBlanc(deChamp) ? 0 : rapport_detaille::Entier(deChamp);
}

String TRapportDetaille::GetMessageValeurLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                                      const String& ANomColonne) {
    if (!rapport_detaille::AvecSolution(ATypeLigne)) return {};
    const TNoeudXML champ = ChampDeLigne(ATypeLigne, ALigne, ANomColonne);
    const TNoeudXML corrigee = rapport_detaille::Enfant(champ, u"Corrigee");
    if (!rapport_detaille::AAttribut(champ, u"Valeur") || !corrigee) return {};
    const String lue = rapport_detaille::AttributDe(champ, u"Valeur");
    if (lue == rapport_detaille::TexteDe(corrigee)) return {};
    return Format(rapport_messages::RS_ValeurLue,
                  rapport_detaille::EstBlanc(lue) ? String(rapport_messages::RS_Vide) : lue);
}

bool TRapportDetaille::ExisteModificationLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                                      const String& ANomColonne) {
    if (ATypeLigne != tlrModification) return false;
    return bool(
        rapport_detaille::EnfantOu(rapport_detaille::Enfant(LigneDuType(ATypeLigne, ALigne), u"Modification"),
                                   u"Champ", u"nom", ANomColonne));
}

bool TRapportDetaille::ExisteModificationLigneColonne(TypeLigneDeRapport ATypeLigne, const String& AEntite,
                                                      int32_t ALigne, const String& ANomColonne) {
    if (ATypeLigne != tlrModificationAutre) return false;
    const TAffichageRapport* table = Table(ATypeLigne, AEntite);
    const TypeAffichageRapport* rang = table ? table->LigneVisible(ALigne) : nullptr;
    if (!rang || !rang->EstCree) return false;
    const TNoeudXML element = ElementDeLaLigne(*rang, ATypeLigne, AEntite);
    const auto modifie = [&](const String& ANom) {
        return rapport_detaille::AttributDe(rapport_detaille::EnfantOu(element, u"Champ", u"nom", ANom),
                                            u"modif") == u"1";
    };
    if (modifie(ANomColonne)) return true;
    for (const TNoeudXML& champ : rapport_detaille::Enfants(AssociationsDe(AEntite), u"Champ")) {
        if (rapport_detaille::TexteDe(rapport_detaille::Enfant(champ, u"Nom")) != ANomColonne) continue;
        for (const TNoeudXML& alias : rapport_detaille::Enfants(champ, u"Alias"))
            if (modifie(rapport_detaille::TexteDe(alias))) return true;
        break;
    }
    return false;
}

bool TRapportDetaille::AvecDeploiementAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite) {
    const TAffichageRapport* table =
        Table(ATypeLigne == tlrCreationAutre ? tlrCreationAutre : tlrModificationAutre, AEntite);
    return table && table->AvecNiveaux();
}

String TRapportDetaille::GetNomAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, int32_t ALigne) {
    const std::vector<String>& entites = ATypeLigne == tlrCreationAutre ? FEntitesAutre : FEntitesModif;
    return ALigne >= 0 && size_t(ALigne) < entites.size() ? entites[size_t(ALigne)] : String();
}

int32_t TRapportDetaille::GetQuantiteAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, int32_t ALigne) {
    const String entite = GetNomAutreEntiteLigne(ATypeLigne, ALigne);
    if (entite.empty()) return 0;
    const TAffichageRapport* table =
        Table(ATypeLigne == tlrCreationAutre ? tlrCreationAutre : tlrModificationAutre, entite);
    return table ? table->NombreCrees() : 0;
}

bool TRapportDetaille::GetElementAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite,
                                             int32_t ALigne, TypeAffichageRapport& AArticle) {
    const TAffichageRapport* table =
        Table(ATypeLigne == tlrCreationAutre ? tlrCreationAutre : tlrModificationAutre, AEntite);
    const TypeAffichageRapport* rang = table ? table->LigneVisible(ALigne) : nullptr;
    if (rang) AArticle = *rang;
    return rang != nullptr;
}

void TRapportDetaille::DeployerAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, const String& AEntite,
                                                int32_t ALigne) {
    TAffichageRapport* table =
        Table(ATypeLigne == tlrCreationAutre ? tlrCreationAutre : tlrModificationAutre, AEntite);
    if (table && table->AvecNiveaux()) table->BasculerLigne(ALigne);
}

void TRapportDetaille::DeployerAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite,
                                           bool ADeployer) {
    TAffichageRapport* table =
        Table(ATypeLigne == tlrCreationAutre ? tlrCreationAutre : tlrModificationAutre, AEntite);
    if (table && table->AvecNiveaux()) table->DeployerTout(ADeployer);
}
