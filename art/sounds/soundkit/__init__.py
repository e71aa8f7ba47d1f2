"""Synthesis and sequencing for the recipes."""
