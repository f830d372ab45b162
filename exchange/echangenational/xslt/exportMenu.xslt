<?xml version="1.0" encoding="UTF-8"?>
<!-- The menu page of a document written for the national system: the establishment and year,
     then one link per division and group to its place in the data page. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie"/>
  <xsl:template match="/TLX_STS">
    <html>
      <head><meta charset="UTF-8"/><title>Export vers STSWEB - menu</title></head>
      <body>
        <h1>Etablissement <xsl:value-of select="PARAMETRES/UAJ"/> - année <xsl:value-of select="PARAMETRES/ANNEE_SCOLAIRE"/></h1>
        <h2>Divisions</h2>
        <ul>
          <xsl:for-each select="DONNEES/STRUCTURE/DIVISIONS/DIVISION">
            <li><a href="donnees.html#division-{@CODE}"><xsl:value-of select="@CODE"/></a></li>
          </xsl:for-each>
        </ul>
        <h2>Groupes</h2>
        <ul>
          <xsl:for-each select="DONNEES/STRUCTURE/GROUPES/GROUPE">
            <li><a href="donnees.html#groupe-{@CODE}"><xsl:value-of select="@CODE"/></a></li>
          </xsl:for-each>
        </ul>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
