#include "exchange/importdb/ExportXML.h"

TNoeudXML AjouterElementXML(const TNoeudXML& ANoeud, const String& ANom) {
    return ANoeud.AppendChild(ANoeud.OwnerDocument().CreateElement(ANom));
}
